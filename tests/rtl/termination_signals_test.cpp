// The termination signals, turned into a descriptor that the message loop reads.
#include "platform/rtl/termination_signals.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <csignal>

namespace {

bool readable(int descriptor) {
  pollfd entry{descriptor, POLLIN, 0};
  return ::poll(&entry, 1, 0) == 1 && (entry.revents & POLLIN) != 0;
}

// Ctrl+C in the terminal ends the program as SIGTERM does: a process dying at
// once would lose what was typed.
TEST(TerminationSignals, EachBecomesARequestOnTheDescriptor) {
  const int descriptor = rtl::termination_signal_descriptor();
  ASSERT_GE(descriptor, 0);
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    EXPECT_FALSE(readable(descriptor));
    ASSERT_EQ(std::raise(signal), 0);
    EXPECT_TRUE(readable(descriptor));
    rtl::drain_termination_signals();
    EXPECT_FALSE(readable(descriptor));
  }
}

}  // namespace
