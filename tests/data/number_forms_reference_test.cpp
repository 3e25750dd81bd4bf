// The fixed-format and pattern numbers against the way they were first
// written, kept here as the reference: the digit string made with the math
// library's exponent calls, rounded on its characters and laid out one
// character at a time. The forms now read the exponent from the value's bits
// and round a whole number where it fits 64 bits; the texts must not change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "data/decimal_digits.h"
#include "data/numbers.h"
#include "data/power_of_ten.h"

namespace {

// Gives the digits of n x 10^exponent without trailing zeros, point being the number of digits
// before the decimal point. For n = 12500 and exponent -3 the digits are 125 and point is 5 - 3 =
// 2, that is 12.5.
DecimalDigits reference_from_integer(std::uint64_t n, int exponent) {
  DecimalDigits number;
  // Zero has no digits, and the search for trailing zeros below relies on finding a nonzero one.
  if (n == 0) return number;
  // The largest 64-bit number, 18446744073709551615, has 20 digits.
  char reversed[20];
  int length = 0;
  for (; n != 0; n /= 10) reversed[length++] = static_cast<char>('0' + n % 10);
  int trailing_zeros = 0;
  while (reversed[trailing_zeros] == '0') ++trailing_zeros;
  for (int i = length - 1; i >= trailing_zeros; --i) number.digits[number.count++] = reversed[i];
  number.point = length + exponent;
  return number;
}

// Estimates the power of ten to divide out: 19728 / 65536 is about log10(2). For 10 to below 16
// ilogb is 3 and the step 0; from 16 it is 4 and the step 1.
int reference_fixed_format_step(extended magnitude) { return std::ilogb(magnitude) * 19728 >> 16; }

// Computes magnitude x 10^17 in integers, rounded once to nearest with ties to even. The magnitude
// must be below 16, so that the result, at most 1.6 x 10^18, fits 64 bits.
std::uint64_t reference_rounded_to_17_decimals(extended magnitude) {
  __extension__ using Wide = unsigned __int128;
  if (magnitude == 0) return 0;
  int exponent = 0;
  const extended fraction = std::frexp(magnitude, &exponent);
  // An extended value has 64 mantissa bits, so scaling the fraction by 2^64 gives a whole number
  // and loses nothing.
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  const Wide product = static_cast<Wide>(mantissa) * 100'000'000'000'000'000u;
  const int shift = 64 - exponent;
  // The product stays below 2^121, so the result would be 0 anyway, and shifting a 128-bit number
  // by 128 or more is undefined.
  if (shift >= 128) return 0;
  const Wide half = static_cast<Wide>(1) << (shift - 1);
  const Wide remainder = product & ((half << 1) - 1);
  std::uint64_t scaled = static_cast<std::uint64_t>(product >> shift);
  if (remainder > half || (remainder == half && scaled % 2 == 1)) ++scaled;
  return scaled;
}

DecimalDigits reference_fixed_format_digits(extended magnitude) {
  int divided_out = 0;
  // Keeps zero away from the step, since ilogb(0) is a huge negative int whose product would
  // overflow.
  if (magnitude >= 10) {
    for (int k = reference_fixed_format_step(magnitude); k > 0;
         k = reference_fixed_format_step(magnitude)) {
      magnitude /= power_of_ten(k);
      divided_out += k;
    }
  }
  return reference_from_integer(reference_rounded_to_17_decimals(magnitude), divided_out - 17);
}

// Rounds to 18 significant digits by scaling the magnitude into 10^17 to 10^18. For 1234.5, ilogb
// is 10, e is 3 + 1 = 4, and the scaled value is 1234.5 x 10^14.
DecimalDigits reference_significant_digits(extended magnitude) {
  if (magnitude == 0) return {};
  const int b = std::ilogb(magnitude);
  int e = static_cast<int>((static_cast<std::int64_t>(b) * 646456993) >> 31) + 1;
  extended scaled = scale_by_power_of_ten(magnitude, 18 - e);
  // The estimate can be one too low: 10 gives e = 1 and scales to 10^18, so e becomes 2. Scaling
  // starts again from the magnitude, so the first scaling's rounding is not carried along.
  if (scaled >= 1e18L) {
    ++e;
    scaled = scale_by_power_of_ten(magnitude, 18 - e);
  } else if (scaled < 1e17L) {
    --e;
    scaled = scale_by_power_of_ten(magnitude, 18 - e);
  }
  // Rounding may still reach 10^18; its 19 digits then move point up by one, which is the right
  // place.
  return reference_from_integer(static_cast<std::uint64_t>(std::llrint(scaled)), e - 18);
}

std::string reference_fixed_number(extended value, int width, int decimals) {
  std::string body;
  if (!std::isfinite(value)) {
    body = non_finite_text(value);
  } else {
    decimals = std::max(decimals, 0);
    DecimalDigits number = reference_fixed_format_digits(std::fabs(value));
    round_half_up(number, number.point + decimals);
    // The sign comes from the value, not from the rounded digits, so -0.0 keeps its minus here.
    if (std::signbit(value)) body += '-';
    // At least one integer digit is written. For 0.05, point is -1: position -2 gives the 0 before
    // the point, and the decimals start at -1. Positions outside the stored digits are relied on
    // to read as '0'.
    const int integer_digits = std::max(number.point, 1);
    for (int i = number.point - integer_digits; i < number.point; ++i) body += number.at(i);
    if (decimals > 0) {
      body += '.';
      for (int i = number.point; i < number.point + decimals; ++i) body += number.at(i);
    }
  }
  // Width only pads on the left; a longer text is never cut.
  if (width > static_cast<int>(body.size()))
    body.insert(0, static_cast<std::size_t>(width) - body.size(), ' ');
  return body;
}

// Reads the pattern with '.' as decimal point and ',' as grouping mark, but writes them the other
// way round: 1234.5 by "####,##0.00##" gives "1.234,50".
std::string reference_pattern_number(std::string_view pattern, extended value) {
  if (!std::isfinite(value)) return non_finite_text(value);
  const std::size_t point = pattern.find('.');
  const std::string_view integer = pattern.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
  const int min_integer_digits =
      std::max(1, static_cast<int>(std::count(integer.begin(), integer.end(), '0')));
  // Where the comma stands does not matter; its presence alone groups the digits by threes.
  const bool grouped = integer.find(',') != std::string_view::npos;
  const int min_decimals = static_cast<int>(std::count(fraction.begin(), fraction.end(), '0'));
  const int max_decimals =
      min_decimals + static_cast<int>(std::count(fraction.begin(), fraction.end(), '#'));

  DecimalDigits number = reference_significant_digits(std::fabs(value));
  round_half_up(number, number.point + max_decimals);
  std::string text;
  // Unlike the fixed format, a value with no digits left after rounding gets no minus.
  if (number.count > 0 && std::signbit(value)) text += '-';
  const int integer_digits = std::max(number.point, min_integer_digits);
  // Decimals beyond the required ones appear only as far as digits remain: 12.5 by "000000.0#"
  // gives "000012,5".
  const int decimals = std::max(number.count - number.point, min_decimals);
  const int first = number.point - integer_digits;
  for (int i = 0; i < integer_digits; ++i) {
    if (grouped && i > 0 && (integer_digits - i) % 3 == 0) text += '.';
    text += number.at(first + i);
  }
  if (decimals > 0) {
    text += ',';
    for (int i = 0; i < decimals; ++i) text += number.at(number.point + i);
  }
  return text;
}

const char* const kPatterns[] = {"####,##0.00##", "####,##0.###", "####,##0.0000", "###,##0.0000",
                                 "0.00",          "#,##0",        "000000.0#"};
const int kWidths[] = {0, 8, 9, 10};

// Values around where the forms change their way of working: halves at the
// decimals written, powers of ten and their neighbours, the largest whole
// numbers of 64 bits, the ends of the extended and double ranges.
std::vector<extended> edge_values() {
  std::vector<extended> values = {0.0L,
                                  -0.0L,
                                  0.5L,
                                  0.05L,
                                  0.005L,
                                  0.0005L,
                                  0.00005L,
                                  1.0L,
                                  9.99995L,
                                  0.99995L,
                                  999.9995L,
                                  12.34565L,
                                  DBL_MIN,
                                  DBL_MAX,
                                  LDBL_MIN,
                                  LDBL_MAX,
                                  LDBL_TRUE_MIN,
                                  DBL_TRUE_MIN,
                                  1.8446744073709551615e19L,
                                  9.223372036854775807e18L};
  for (int k = -25; k <= 40; ++k) {
    const extended power = std::pow(10.0L, static_cast<extended>(k));
    for (const extended v : {power, std::nextafter(power, 0.0L), std::nextafter(power, 2 * power),
                             power * 0.5L, power * 5, power * 1.5L, power * 9.99995L})
      values.push_back(v);
  }
  // The size is taken before the loop, because appending the negated values makes the vector grow.
  const std::size_t plain = values.size();
  for (std::size_t i = 0; i < plain; ++i) values.push_back(-values[i]);
  return values;
}

// Prices and quantities as typed (few decimals, so halves are common), any
// double, and any finite extended value.
extended random_value(std::mt19937_64& random) {
  switch (random() % 4) {
    case 0: {
      const extended scale = std::pow(10.0L, static_cast<extended>(random() % 7));
      // Dividing as doubles gives the double nearest to the typed decimal, as 12345 / 100 gives
      // 123.45.
      return static_cast<extended>(static_cast<double>(random() % 10'000'000'000u) /
                                   static_cast<double>(scale));
    }
    case 1: {
      const auto whole = static_cast<extended>(random() % 100'000'000'000'000u);
      // With a divisor of 1 this is a whole number and a half, an exact tie at zero decimals.
      return whole / std::pow(10.0L, static_cast<extended>(random() % 20)) + 0.5L;
    }
    case 2: {
      double value = 0;
      const std::uint64_t bits = random();
      std::memcpy(&value, &bits, sizeof value);
      // Random bits can also form an infinity or a NaN, which the edge test covers instead.
      return std::isfinite(value) ? value : 1.0;
    }
    default: {
      const extended mantissa = static_cast<extended>(random()) / 18446744073709551616.0L;
      const int exponent = static_cast<int>(random() % 300) - 150;
      return std::ldexp(mantissa, exponent) * (random() % 2 ? 1 : -1);
    }
  }
}

// Both forms of `value` against their reference; a difference is reported
// and ends the caller's walk, so that one fault does not give millions.
bool same_forms(extended value, int decimals) {
  // The number of decimals also picks the width and the pattern: 3 takes width 10 and
  // "###,##0.0000".
  const int width = kWidths[static_cast<unsigned>(decimals) % std::size(kWidths)];
  const std::string fixed = fixed_number(value, width, decimals);
  const std::string reference_fixed = reference_fixed_number(value, width, decimals);
  if (fixed != reference_fixed) {
    ADD_FAILURE() << "fixed_number(" << static_cast<double>(value) << ", " << width << ", "
                  << decimals << ") gives \"" << fixed << "\", the reference \"" << reference_fixed
                  << "\"";
    return false;
  }
  const char* pattern = kPatterns[static_cast<unsigned>(decimals) % std::size(kPatterns)];
  const std::string patterned = pattern_number(pattern, value);
  const std::string reference_patterned = reference_pattern_number(pattern, value);
  if (patterned != reference_patterned) {
    ADD_FAILURE() << "pattern_number(\"" << pattern << "\", " << static_cast<double>(value)
                  << ") gives \"" << patterned << "\", the reference \"" << reference_patterned
                  << "\"";
    return false;
  }
  return true;
}

TEST(NumberFormsAgainstTheirReference, GiveTheSameTextsAtTheEdges) {
  for (const extended value : edge_values()) {
    // Goes past 17 decimals, where the fixed format has no digits of its own left to write.
    for (int decimals = 0; decimals <= 22; ++decimals) ASSERT_TRUE(same_forms(value, decimals));
    for (const char* pattern : kPatterns)
      ASSERT_EQ(pattern_number(pattern, value), reference_pattern_number(pattern, value))
          << static_cast<double>(value) << " by " << pattern;
  }
  for (const extended value : {static_cast<extended>(NAN), static_cast<extended>(INFINITY),
                               -static_cast<extended>(INFINITY)})
    EXPECT_TRUE(same_forms(value, 4));
}

TEST(NumberFormsAgainstTheirReference, GiveTheSameTextsForMillionsOfValues) {
  // The fixed seed repeats the same values in each run, so a difference can be reproduced.
  std::mt19937_64 random(20261229);
  for (int i = 0; i < 2'000'000; ++i) {
    const extended value = random_value(random);
    // The file's decimals most often, any other now and then.
    const int decimals = i % 8 == 7 ? static_cast<int>(random() % 21) : 3 + i % 2;
    ASSERT_TRUE(same_forms(value, decimals));
  }
}

}  // namespace
