// The file notation's writing: fixed-format and whole numbers.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "data/decimal_digits.h"
#include "data/numbers.h"

namespace {

// Blanks in front of `body` up to `width` characters; a longer body stays whole.
std::string right_justified(std::string_view body, int width) {
  if (width <= static_cast<int>(body.size())) return std::string(body);
  std::string text(static_cast<std::size_t>(width), ' ');
  body.copy(&text[text.size() - body.size()], body.size());
  return text;
}

}  // namespace

std::string fixed_number(extended value, int width, int decimals) {
  if (!std::isfinite(value)) return right_justified(non_finite_text(value), width);
  decimals = std::max(decimals, 0);
  // The sign follows the stored value, so a negative value that rounds to
  // zero, and a negative zero, keep their "-".
  const bool negative = std::signbit(value);
  DecimalDigits number = fixed_format_digits(std::fabs(value));
  round_half_up(number, number.point + decimals);

  const int integer_digits = std::max(number.point, 1);
  const std::size_t body = (negative ? 1 : 0) + integer_digits + (decimals > 0 ? 1 + decimals : 0);
  const std::size_t size = std::max(body, static_cast<std::size_t>(std::max(width, 0)));
  std::string text(size, ' ');
  char* out = &text[size - body];
  if (negative) *out++ = '-';
  for (int i = number.point - integer_digits; i < number.point; ++i) *out++ = number.at(i);
  if (decimals > 0) {
    *out++ = '.';
    for (int i = number.point; i < number.point + decimals; ++i) *out++ = number.at(i);
  }
  return text;
}

std::string whole_number(std::int32_t value, int width) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return right_justified(std::string_view(digits, end - digits), width);
}
