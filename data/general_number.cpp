// The general number form, by which line totals are added up, and its
// reading back.
#include <charconv>
#include <cmath>
#include <string>

#include "data/decimal_digits.h"
#include "data/decimal_reading.h"
#include "data/numbers.h"
#include "data/power_of_ten.h"

namespace {

constexpr int kSignificantDigits = 15;
// The plain notation holds magnitudes from 0.0001 (0.1 x 10^-3) up to below 10^15.
constexpr int kLowestPlainPoint = -3;
constexpr int kHighestPlainPoint = 15;

}  // namespace

// Takes 18 significant digits, rounds them half up to 15, then picks the notation by the point:
// 1234.5 has point 4 and gives "1234,5", while 10^15 has point 16 and gives "1E15".
std::string general_number(extended value) {
  if (!std::isfinite(value)) return non_finite_text(value);
  DecimalDigits number = significant_digits(std::fabs(value));
  round_half_up(number, kSignificantDigits);
  // Tested before the sign is written, so a negative zero is "0" too.
  if (number.count == 0) return "0";

  std::string text;
  if (std::signbit(value)) text += '-';
  if (number.point >= kLowestPlainPoint && number.point <= kHighestPlainPoint) {
    if (number.point <= 0) text += '0';
    for (int i = 0; i < number.point; ++i) text += number.at(i);
    if (number.count > number.point) {
      text += ',';
      // A negative point starts before the digits, where at() yields zeros: 0.0005 is digit 5 with
      // point -3, hence "0,0005".
      for (int i = number.point; i < number.count; ++i) text += number.at(i);
    }
    return text;
  }
  text += number.digits[0];
  if (number.count > 1) {
    text += ',';
    text.append(number.digits + 1, number.count - 1);
  }
  text += 'E';
  char exponent[12];
  const auto end = std::to_chars(exponent, exponent + sizeof exponent, number.point - 1).ptr;
  text.append(exponent, end);
  return text;
}

// Blanks may surround the number, but any other leftover text, or an infinite result, gives the
// fallback. A lone "," passes as zero, and an "E" without digits counts as exponent 0.
extended read_with_default(std::string_view text, extended fallback) {
  const DecimalFront front = read_decimal_front(text, ',');
  if (front.digits.count() == 0 && !front.has_separator) return fallback;
  std::size_t i = front.end;
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    const Exponent read = read_exponent(text, i + 1);
    exponent = read.value;
    i = read.end;
  }
  if (skip_blanks(text, i) != text.size()) return fallback;
  // The decimals were read as part of the whole number, so they come off the exponent: "1,25E3" is
  // 125 x 10^1.
  const extended value = scale_by_power_of_ten(front.digits.value(), exponent - front.decimals);
  if (std::isinf(value)) return fallback;
  return front.negative ? -value : value;
}
