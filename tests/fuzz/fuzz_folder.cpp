// The start of every fuzz target that reads and writes files: it works in a
// folder of its own, so the diskette's names never meet anything else.
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  enter_fuzz_folder(argc, argv);
  return 0;
}
