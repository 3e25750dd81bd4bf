/*
 * Scans number text from left to right by index: each function starts at the position it is given
 * and hands back the one after what it consumed, so readings chain without copying.
 */
#include "data/decimal_reading.h"

#include <limits>

std::size_t skip_blanks(std::string_view text, std::size_t i) {
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

std::size_t WholeOfDigits::read(std::string_view text, std::size_t i) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  for (; i < text.size() && is_decimal_digit(text[i]); ++i, ++count_) {
    const unsigned digit = static_cast<unsigned>(text[i] - '0');
    // Tests for overflow before multiplying: after 1844674407370955161 a 5 still fits 64 bits, a 6
    // moves the run to wide_value_ for good.
    if (!wide_ && exact_ <= (kMax - digit) / 10) {
      exact_ = exact_ * 10 + digit;
      continue;
    }
    if (!wide_) wide_value_ = static_cast<extended>(exact_);
    wide_ = true;
    wide_value_ = wide_value_ * 10 + digit;
  }
  return i;
}

Exponent read_exponent(std::string_view text, std::size_t i) {
  // Beyond this every nonzero value has left the extended range.
  constexpr long long kFarOut = 1'000'000;
  Exponent exponent;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  for (; i < text.size() && is_decimal_digit(text[i]); ++i) {
    exponent.has_digits = true;
    // Further digits are consumed but not added, so the end index still passes the whole run.
    if (exponent.value < kFarOut) exponent.value = exponent.value * 10 + (text[i] - '0');
  }
  if (negative) exponent.value = -exponent.value;
  exponent.end = i;
  return exponent;
}
