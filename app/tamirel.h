#pragma once
// The program block: the diskette checks, the windows, the message loop.

// Creates the application object, which is given only the program's name, and
// runs the program block in it. Returns the process exit code.
int run_tamirel(int argc, char** argv);

// The program block, in an application object that exists already: 0 after a
// refusal or a normal run, 1 after the last-resort box or after a termination
// signal whose save failed.
int tamirel_program();

// What follows the checks: the application title, the main window, then the
// progress window, and the message loop until the main window closes. Returns
// the exit code: 1 after a termination signal whose save failed, else 0.
int start_program();
