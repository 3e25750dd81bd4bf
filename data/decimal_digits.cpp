#include "data/decimal_digits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "data/power_of_ten.h"

namespace {

constexpr std::uint64_t kPowersOfTen[] = {1u,
                                          10u,
                                          100u,
                                          1'000u,
                                          10'000u,
                                          100'000u,
                                          1'000'000u,
                                          10'000'000u,
                                          100'000'000u,
                                          1'000'000'000u,
                                          10'000'000'000u,
                                          100'000'000'000u,
                                          1'000'000'000'000u,
                                          10'000'000'000'000u,
                                          100'000'000'000'000u,
                                          1'000'000'000'000'000u,
                                          10'000'000'000'000'000u,
                                          100'000'000'000'000'000u,
                                          1'000'000'000'000'000'000u,
                                          10'000'000'000'000'000'000u};
constexpr int kLargestWholePower = 19;

// The parts of an extended value, read from its bits: the 64-bit mantissa
// with its explicit leading bit, and the biased exponent.
struct ExtendedBits {
  std::uint64_t mantissa = 0;
  int biased_exponent = 0;
};
constexpr int kExponentBias = 16383;

ExtendedBits bits_of(extended value) {
  unsigned char bytes[sizeof(extended)];
  std::memcpy(bytes, &value, sizeof bytes);
  ExtendedBits bits;
  std::memcpy(&bits.mantissa, bytes, sizeof bits.mantissa);
  bits.biased_exponent = (bytes[8] | bytes[9] << 8) & 0x7fff;
  return bits;
}

// std::ilogb of a finite nonzero magnitude; read from the bits where the value
// is normal, which spares the library call on every number written.
int binary_exponent(extended magnitude) {
  const ExtendedBits bits = bits_of(magnitude);
  if (bits.biased_exponent == 0) return std::ilogb(magnitude);
  return bits.biased_exponent - kExponentBias;
}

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
// exponent b of a magnitude of 16 or more.
int fixed_format_step(extended magnitude) { return binary_exponent(magnitude) * 19728 >> 16; }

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
  // magnitude = mantissa x 2^(exponent - 64), the mantissa's leading bit set
  // where the value is normal; a subnormal one lies far below the 17th decimal.
  const ExtendedBits bits = bits_of(magnitude);
  if (bits.biased_exponent == 0) return 0;
  const std::uint64_t mantissa = bits.mantissa;
  const int exponent = bits.biased_exponent - kExponentBias + 1;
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

ScaledDigits fixed_format_scaled(extended magnitude) {
  // The step is above 0 exactly from 16 up (binary exponent 4), which a
  // comparison tells without taking the exponent apart.
  int divided_out = 0;
  while (magnitude >= 16) {
    const int k = fixed_format_step(magnitude);
    magnitude /= power_of_ten(k);
    divided_out += k;
  }
  return {rounded_to_17_decimals(magnitude), divided_out - 17};
}

DecimalDigits fixed_format_digits(extended magnitude) {
  return digit_string(fixed_format_scaled(magnitude));
}

ScaledDigits significant_scaled(extended magnitude) {
  if (magnitude == 0) return {};
  // 10^(e-1) <= magnitude < 10^e; the binary exponent gives e or e - 1.
  int e = decimal_exponent_of_power_of_two(binary_exponent(magnitude)) + 1;
  extended scaled = scale_by_power_of_ten(magnitude, 18 - e);
  if (scaled >= 1e18L) {
    ++e;
    scaled = scale_by_power_of_ten(magnitude, 18 - e);
  } else if (scaled < 1e17L) {
    --e;
    scaled = scale_by_power_of_ten(magnitude, 18 - e);
  }
  return {static_cast<std::uint64_t>(std::llrint(scaled)), e - 18};
}

DecimalDigits significant_digits(extended magnitude) {
  return digit_string(significant_scaled(magnitude));
}

DecimalDigits digit_string(ScaledDigits number) {
  return from_integer(number.whole, number.exponent);
}

// The first digit cut is 5 or more exactly when what is cut is at least half
// of the last digit kept's unit.
bool rounded_to_decimals(ScaledDigits number, int decimals, std::uint64_t& rounded) {
  if (decimals < 0 || decimals > kLargestWholePower) return false;
  const int cut = -(number.exponent + decimals);  // digits cut off the right
  if (cut <= 0) {
    if (-cut > kLargestWholePower || number.whole > UINT64_MAX / kPowersOfTen[-cut]) return false;
    rounded = number.whole * kPowersOfTen[-cut];
    return true;
  }
  if (cut > kLargestWholePower) {
    rounded = 0;  // every digit cut, and the first of them stands further left
    return true;
  }
  const std::uint64_t unit = kPowersOfTen[cut];
  rounded = number.whole / unit + (number.whole % unit >= unit / 2 ? 1 : 0);
  return true;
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

void append_decimal(std::string& text, std::uint64_t scaled, int decimals, int min_integer_digits,
                    char point, char group) {
  // Written from the right: 19 decimals, their point, and 20 digits with 6 groups fit.
  char buffer[48];
  char* out = buffer + sizeof buffer;
  for (int i = 0; i < decimals; ++i, scaled /= 10) *--out = static_cast<char>('0' + scaled % 10);
  if (decimals > 0) *--out = point;
  for (int i = 0; scaled != 0 || i < min_integer_digits; ++i, scaled /= 10) {
    if (group != '\0' && i > 0 && i % 3 == 0) *--out = group;
    *--out = static_cast<char>('0' + scaled % 10);
  }
  text.append(out, static_cast<std::size_t>(buffer + sizeof buffer - out));
}

const char* non_finite_text(extended value) {
  if (std::isnan(value)) return "NAN";
  return std::signbit(value) ? "-INF" : "INF";
}
