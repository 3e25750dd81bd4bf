// The help's section cut on a text of any bytes and any help mode: it only
// removes, leaves the insertion point inside what is left, and cuts nothing
// for a mode without a section.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "data/help_sections.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int modo_ajuda = input.ConsumeIntegralInRange(-1, 6);
  const std::string original = input.ConsumeRemainingBytesAsString();
  std::string text = original;
  const std::size_t insertion = cut_help_section(text, modo_ajuda);
  FUZZ_CHECK(insertion <= text.size());
  if (modo_ajuda < 1 || modo_ajuda > 4) {
    FUZZ_CHECK(text == original && insertion == 0);
  } else {
    FUZZ_CHECK(text.size() <= original.size());
  }
  return 0;
}
