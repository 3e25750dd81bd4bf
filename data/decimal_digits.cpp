#include "data/decimal_digits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/power_of_ten.h"

namespace {

// The digits of n x 10^exponent.
DecimalDigits from_integer(std::uint64_t n, int exponent) {
  DecimalDigits number;
  if (n == 0) return number;
  char reversed[20];
  int length = 0;
  for (; n != 0; n /= 10) reversed[length++] = static_cast<char>('0' + n % 10);
  int trailing_zeros = 0;
  while (reversed[trailing_zeros] == '0') ++trailing_zeros;
  for (int i = length - 1; i >= trailing_zeros; --i) number.digits[number.count++] = reversed[i];
  number.point = length + exponent;
  return number;
}

// The fixed-format scaling step: k = floor(b x 19728 / 65536) for the binary
// exponent b of a magnitude of 10 or more.
int fixed_format_step(extended magnitude) { return std::ilogb(magnitude) * 19728 >> 16; }

// floor(log10(2) x b): log10(2) as 646456993 / 2^31.
int decimal_exponent_of_power_of_two(int b) {
  return static_cast<int>((static_cast<std::int64_t>(b) * 646456993) >> 31);
}

// magnitude x 10^17 rounded once to the nearest integer, a tie to the even
// one as the extended rounding does, for a magnitude below 16. Exact: the
// product of the 64-bit mantissa and 10^17 fits 128 bits, where multiplying
// in extended precision would round it a first time.
std::uint64_t rounded_to_17_decimals(extended magnitude) {
  __extension__ using Wide = unsigned __int128;
  if (magnitude == 0) return 0;
  int exponent = 0;
  const extended fraction = std::frexp(magnitude, &exponent);  // in [0.5, 1)
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  // magnitude x 10^17 = product / 2^shift, with shift of 60 or more.
  const Wide product = static_cast<Wide>(mantissa) * 100'000'000'000'000'000u;
  const int shift = 64 - exponent;
  if (shift >= 128) return 0;  // below half of the 17th decimal
  const Wide half = static_cast<Wide>(1) << (shift - 1);
  const Wide remainder = product & ((half << 1) - 1);
  std::uint64_t scaled = static_cast<std::uint64_t>(product >> shift);
  if (remainder > half || (remainder == half && scaled % 2 == 1)) ++scaled;
  return scaled;
}

}  // namespace

DecimalDigits fixed_format_digits(extended magnitude) {
  int divided_out = 0;
  if (magnitude >= 10) {
    for (int k = fixed_format_step(magnitude); k > 0; k = fixed_format_step(magnitude)) {
      magnitude /= power_of_ten(k);
      divided_out += k;
    }
  }
  return from_integer(rounded_to_17_decimals(magnitude), divided_out - 17);
}

DecimalDigits significant_digits(extended magnitude) {
  if (magnitude == 0) return {};
  // 10^(e-1) <= magnitude < 10^e; the binary exponent gives e or e - 1.
  int e = decimal_exponent_of_power_of_two(std::ilogb(magnitude)) + 1;
  extended scaled = scale_by_power_of_ten(magnitude, 18 - e);
  if (scaled >= 1e18L) {
    ++e;
    scaled = scale_by_power_of_ten(magnitude, 18 - e);
  } else if (scaled < 1e17L) {
    --e;
    scaled = scale_by_power_of_ten(magnitude, 18 - e);
  }
  return from_integer(static_cast<std::uint64_t>(std::llrint(scaled)), e - 18);
}

void round_half_up(DecimalDigits& number, int kept) {
  if (kept >= number.count) return;
  const bool raise = kept >= 0 && number.digits[kept] >= '5';
  number.count = kept > 0 ? kept : 0;
  if (raise) {
    while (number.count > 0 && number.digits[number.count - 1] == '9') --number.count;
    if (number.count == 0) {
      number.digits[number.count++] = '1';
      ++number.point;
    } else {
      ++number.digits[number.count - 1];
    }
  }
  while (number.count > 0 && number.digits[number.count - 1] == '0') --number.count;
  if (number.count == 0) number.point = 0;
}

const char* non_finite_text(extended value) {
  if (std::isnan(value)) return "NAN";
  return std::signbit(value) ? "-INF" : "INF";
}
