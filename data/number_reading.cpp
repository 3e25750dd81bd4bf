// The file notation's reading: codes (whole numbers) and quantities and
// prices (reals). A text that does not fit reads as the digits met before the
// offending character; nothing looks at the error position.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdint>

#include "data/decimal_reading.h"
#include "data/numbers.h"
#include "data/power_of_ten.h"

namespace {

// The error position of the character at `index`, counted from 1; the end of
// the text counts as the position after its last character.
int error_position(std::size_t index) {
  return static_cast<int>(std::min<std::size_t>(index + 1, INT_MAX));
}

int digit_value(char c, unsigned base) {
  if (is_decimal_digit(c)) return c - '0';
  if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool is_hexadecimal_mark(char c) { return c == '$' || c == 'x' || c == 'X'; }

// The double a reading stores. A value beyond the double range becomes the
// largest double of its sign: converting it as it stands is undefined, and the
// infinity it gave was written as "INF", which reads back as 0. The largest
// double is written out in full and reads back as itself.
double stored(extended value) {
  constexpr extended kLargest = DBL_MAX;
  return static_cast<double>(std::clamp(value, -kLargest, kLargest));
}

}  // namespace

WholeReading read_whole(std::string_view text) {
  std::size_t i = skip_blanks(text, 0);
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  unsigned base = 10;
  if (i < text.size() && is_hexadecimal_mark(text[i])) {
    base = 16;
    i += 1;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A hexadecimal code may fill all 32 bits; a decimal one stays in the signed range.
  const std::uint32_t limit = base == 16 ? UINT32_MAX : negative ? 0x80000000u : 0x7FFFFFFFu;
  std::uint32_t magnitude = 0;
  const std::size_t first_digit = i;
  for (; i < text.size(); ++i) {
    const int digit = digit_value(text[i], base);
    if (digit < 0 || magnitude > (limit - static_cast<unsigned>(digit)) / base) break;
    magnitude = magnitude * base + static_cast<unsigned>(digit);
  }
  if (i == text.size() && i > first_digit) {
    return {static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude), 0};
  }
  return {static_cast<std::int32_t>(magnitude), error_position(i)};
}

RealReading read_real(std::string_view text) {
  const DecimalFront front = read_decimal_front(text, '.');
  std::size_t i = front.end;
  bool fits = front.digits.count() > 0;
  long long exponent = 0;
  if (fits && i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    const Exponent read = read_exponent(text, i + 1);
    fits = read.has_digits;
    exponent = read.value;
    i = read.end;
  }
  if (!fits || i != text.size()) {
    // The digits met so far, without point, exponent or sign.
    return {stored(front.digits.value()), error_position(i)};
  }
  const extended value = scale_by_power_of_ten(front.digits.value(), exponent - front.decimals);
  return {stored(front.negative ? -value : value), 0};
}
