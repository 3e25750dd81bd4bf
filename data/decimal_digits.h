#pragma once
// Decimal digit strings of extended values: every number form takes its
// digits here, rounds them half up on the digit string and lays them out, so
// no form depends on the C library's formatting, which rounds differently.
#include <cstdint>
#include <string>

#include "data/numbers.h"

// The value 0.d1 d2 ... dn x 10^point, with neither leading nor trailing
// zeros; no digits at all is zero.
struct DecimalDigits {
  char digits[20];  // as many as a 64-bit integer holds
  int count = 0;
  int point = 0;  // digits before the decimal point; negative: zeros after it

  // The digit at `index` of the string, 0 before its start and past its end.
  char at(int index) const { return index >= 0 && index < count ? digits[index] : '0'; }
};

// A digit string as one whole number: the value whole x 10^exponent, before
// its trailing zeros are dropped.
struct ScaledDigits {
  std::uint64_t whole = 0;
  int exponent = 0;
};

// The fixed-format digit string of a magnitude: below 10 it is rounded to 17
// decimal places; from 10 up it is first scaled into 1..16 by powers of ten
// taken from its binary exponent, which gives 18 significant digits (19 when
// the scaled value is 10 or more).
DecimalDigits fixed_format_digits(extended magnitude);
ScaledDigits fixed_format_scaled(extended magnitude);

// A magnitude rounded to 18 significant digits.
DecimalDigits significant_digits(extended magnitude);
ScaledDigits significant_scaled(extended magnitude);

// The digit string of a scaled one.
DecimalDigits digit_string(ScaledDigits number);

// round_half_up after the digit at `decimals` places behind the point, in
// whole numbers: the digits kept, as a count of 10^-decimals. False when that
// count would not fit 64 bits, or `decimals` lies outside 0 to 19.
bool rounded_to_decimals(ScaledDigits number, int decimals, std::uint64_t& rounded);

// Cuts the string after its first `kept` digits (0 or fewer: nothing kept);
// when the first digit cut off is 5 to 9, raises the last one kept, carrying
// to the left. Trailing zeros are dropped.
void round_half_up(DecimalDigits& number, int kept);

// Appends `scaled` / 10^decimals (decimals 0 to 19): its integer digits, with
// zeros in front up to `min_integer_digits` (at most 20), grouped by thousands
// with `group` unless it is '\0', then `point` and the last `decimals` digits.
void append_decimal(std::string& text, std::uint64_t scaled, int decimals, int min_integer_digits,
                    char point = '.', char group = '\0');

// The text of a value that is not finite.
const char* non_finite_text(extended value);
