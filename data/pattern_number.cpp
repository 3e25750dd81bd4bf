// The display notation of amounts: pattern numbers and the cut of totals.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/decimal_digits.h"
#include "data/numbers.h"

namespace {

// The most zeros in front that the whole-number layout writes.
constexpr int kMostLeadingZeros = 20;

// What a pattern of "#", "0", "," and one "." asks for.
struct PatternLayout {
  int min_integer_digits = 1;
  bool grouped = false;
  int min_decimals = 0;
  int max_decimals = 0;
};

// Counts the signs on either side of the point without checking their order: "####,##0.00##" gives
// 1 integer digit, grouping and 2 to 4 decimals.
PatternLayout layout_of(std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  const std::string_view integer = pattern.substr(0, point);
  // Without a point, npos + 1 would wrap to 0 and the whole pattern would count as decimals.
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
  PatternLayout layout;
  layout.min_integer_digits =
      std::max(1, static_cast<int>(std::count(integer.begin(), integer.end(), '0')));
  layout.grouped = integer.find(',') != std::string_view::npos;
  layout.min_decimals = static_cast<int>(std::count(fraction.begin(), fraction.end(), '0'));
  layout.max_decimals =
      layout.min_decimals + static_cast<int>(std::count(fraction.begin(), fraction.end(), '#'));
  return layout;
}

}  // namespace

std::string pattern_number(std::string_view pattern, extended value) {
  if (!std::isfinite(value)) return non_finite_text(value);
  const PatternLayout layout = layout_of(pattern);
  const ScaledDigits scaled = significant_scaled(std::fabs(value));
  std::uint64_t rounded = 0;
  if (layout.min_integer_digits <= kMostLeadingZeros &&
      rounded_to_decimals(scaled, layout.max_decimals, rounded)) {
    // A value that rounds to zero is written without sign.
    std::string text(rounded > 0 && std::signbit(value) ? "-" : "");
    int decimals = layout.max_decimals;
    for (; decimals > layout.min_decimals && rounded % 10 == 0; --decimals) rounded /= 10;
    append_decimal(text, rounded, decimals, layout.min_integer_digits, ',',
                   layout.grouped ? '.' : '\0');
    return text;
  }
  // Too many digits for one whole number: laid out from the digit string.
  DecimalDigits number = digit_string(scaled);
  round_half_up(number, number.point + layout.max_decimals);
  const bool negative = number.count > 0 && std::signbit(value);
  const int integer_digits = std::max(number.point, layout.min_integer_digits);
  const int decimals = std::max(number.count - number.point, layout.min_decimals);
  const int separators = layout.grouped ? (integer_digits - 1) / 3 : 0;
  std::string text(
      (negative ? 1 : 0) + integer_digits + separators + (decimals > 0 ? 1 + decimals : 0), ' ');
  char* out = &text[0];
  if (negative) *out++ = '-';
  const int first = number.point - integer_digits;
  for (int i = 0; i < integer_digits; ++i) {
    if (separators > 0 && i > 0 && (integer_digits - i) % 3 == 0) *out++ = '.';
    *out++ = number.at(first + i);
  }
  if (decimals > 0) {
    *out++ = ',';
    for (int i = 0; i < decimals; ++i) *out++ = number.at(number.point + i);
  }
  return text;
}

std::string cut_total(std::string_view text) {
  // A text without "," has nothing to cut.
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::string(text);
  // substr stops at the end by itself: "1.234,5678" gives "1.234,56", and "12,5" stays whole.
  return std::string(text.substr(0, comma + 3));
}
