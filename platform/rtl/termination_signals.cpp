/*
 * Carries a signal out of its handler through a pipe: the handler only writes a byte, and the
 * reader drains it later in ordinary code.
 */
#include "platform/rtl/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace rtl {
namespace {

int pipe_ends[2] = {-1, -1};

extern "C" void on_termination_signal(int) {
  // The interrupted code may be about to read errno, which the write can change.
  const int saved = errno;
  const char byte = 1;
  // A full pipe already holds a pending request: nothing is lost by failing.
  [[maybe_unused]] const ssize_t written = ::write(pipe_ends[1], &byte, 1);
  errno = saved;
}

bool install() {
  // Non-blocking at both ends: a full pipe cannot hang the handler, and an empty one ends the
  // drain.
  if (::pipe2(pipe_ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  struct sigaction action {};
  action.sa_handler = on_termination_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGHUP, SIGINT})
    if (::sigaction(signal, &action, nullptr) != 0) return false;
  return true;
}

}  // namespace

int termination_signal_descriptor() {
  static const bool installed = install();
  return installed ? pipe_ends[0] : -1;
}

void drain_termination_signals() {
  char buffer[64];
  // Several signals queued by now, say three bytes, merge into one request.
  while (::read(pipe_ends[0], buffer, sizeof buffer) > 0) {
  }
}

}  // namespace rtl
