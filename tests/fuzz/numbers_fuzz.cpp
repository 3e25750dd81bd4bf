// The number readings and forms on any text and value: whole numbers and
// finite reals written in the file notation read back without error, and
// every form gives a text for every value.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "data/numbers.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int width = input.ConsumeIntegralInRange(0, 40);
  const int decimals = input.ConsumeIntegralInRange(0, 18);
  const extended fallback = input.ConsumeFloatingPoint<double>();
  const std::string text = input.ConsumeRemainingBytesAsString();

  const WholeReading whole = read_whole(text);
  const WholeReading whole_again = read_whole(whole_number(whole.value));
  FUZZ_CHECK(whole_again.error_position == 0 && whole_again.value == whole.value);

  const RealReading real = read_real(text);
  if (std::isfinite(real.value)) {
    const RealReading real_again = read_real(fixed_number(real.value, 0, decimals));
    FUZZ_CHECK(real_again.error_position == 0);
  }
  fixed_number(real.value, width, decimals);
  general_number(real.value);
  for (const char* pattern : {"####,##0.00##", "####,##0.###", "####,##0.0000", "###,##0.0000"})
    pattern_number(pattern, real.value);
  read_with_default(text, fallback);
  cut_total(text);
  return 0;
}
