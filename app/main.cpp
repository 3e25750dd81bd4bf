/*
 * Passes the process arguments to run_tamirel and returns its exit code.
 */
#include "app/tamirel.h"

int main(int argc, char** argv) { return run_tamirel(argc, argv); }
