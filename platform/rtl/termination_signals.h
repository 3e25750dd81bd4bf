#pragma once
// SIGTERM, SIGHUP and SIGINT (Ctrl+C in the terminal that started the
// program) turned into a readable descriptor, so that the message loop can
// answer them as a request to end instead of the process dying with unsaved
// work.

namespace rtl {

// Installs the handlers (once per process) and returns the descriptor that
// becomes readable on each such signal, or -1 when it cannot be set up.
int termination_signal_descriptor();

// Empties the descriptor after it became readable.
void drain_termination_signals();

}  // namespace rtl
