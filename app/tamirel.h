#pragma once
// The program block: the diskette checks, the windows, the message loop.

// Returns the process exit code.
int run_tamirel(int argc, char** argv);
