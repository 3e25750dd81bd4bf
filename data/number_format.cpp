// The file notation's writing: fixed-format and whole numbers.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "data/decimal_digits.h"
#include "data/numbers.h"

namespace {

constexpr std::size_t kWholeDigits = 12;  // a sign and ten digits fit

std::string_view whole_digits(std::int32_t value, char (&buffer)[kWholeDigits]) {
  const auto end = std::to_chars(buffer, buffer + kWholeDigits, value).ptr;
  return std::string_view(buffer, static_cast<std::size_t>(end - buffer));
}

}  // namespace

void append_fixed_number(std::string& text, extended value, int decimals) {
  if (!std::isfinite(value)) {
    text += non_finite_text(value);
    return;
  }
  decimals = std::max(decimals, 0);
  // The sign follows the stored value, so a negative value that rounds to
  // zero, and a negative zero, keep their "-".
  if (std::signbit(value)) text += '-';
  const ScaledDigits scaled = fixed_format_scaled(std::fabs(value));
  std::uint64_t rounded = 0;
  if (rounded_to_decimals(scaled, decimals, rounded)) {
    append_decimal(text, rounded, decimals, 1);
    return;
  }
  // Too many digits for one whole number: laid out from the digit string.
  DecimalDigits number = digit_string(scaled);
  round_half_up(number, number.point + decimals);
  const int integer_digits = std::max(number.point, 1);
  for (int i = number.point - integer_digits; i < number.point; ++i) text += number.at(i);
  if (decimals > 0) {
    text += '.';
    for (int i = number.point; i < number.point + decimals; ++i) text += number.at(i);
  }
}

std::string fixed_number(extended value, int width, int decimals) {
  std::string text;
  append_fixed_number(text, value, decimals);
  // Blanks in front up to `width`; a longer text stays whole.
  if (width > static_cast<int>(text.size()))
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

void append_whole_number(std::string& text, std::int32_t value) {
  char buffer[kWholeDigits];
  text += whole_digits(value, buffer);
}

std::string whole_number(std::int32_t value, int width) {
  char buffer[kWholeDigits];
  const std::string_view digits = whole_digits(value, buffer);
  if (width <= static_cast<int>(digits.size())) return std::string(digits);
  std::string text(static_cast<std::size_t>(width) - digits.size(), ' ');
  text += digits;
  return text;
}
