#pragma once
// What the number readings share: blanks, runs of decimal digits read as one
// whole number in extended precision, the sign and decimals before an
// exponent, and exponents.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/numbers.h"

inline bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

// The index of the first character at or after `i` that is not a blank.
std::size_t skip_blanks(std::string_view text, std::size_t i);

// Digits taken as one whole number: exact while they fit 64 bits, from there
// on rounded at every digit, as the extended arithmetic does.
class WholeOfDigits {
 public:
  // Reads the run of digits that starts at `i`; returns the index after it.
  std::size_t read(std::string_view text, std::size_t i);
  long long count() const { return count_; }
  extended value() const { return wide_ ? wide_value_ : static_cast<extended>(exact_); }

 private:
  std::uint64_t exact_ = 0;
  extended wide_value_ = 0;
  bool wide_ = false;
  long long count_ = 0;
};

// The front of a decimal number: leading blanks, an optional sign, digits and,
// after the separator, more digits counted as decimals.
struct DecimalFront {
  bool negative = false;
  bool has_separator = false;
  WholeOfDigits digits;  // all of them, the decimals included
  long long decimals = 0;
  std::size_t end = 0;  // the index after what was read
};
// Inline: every price of every load passes here.
inline DecimalFront read_decimal_front(std::string_view text, char separator) {
  DecimalFront front;
  std::size_t i = skip_blanks(text, 0);
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) front.negative = text[i++] == '-';
  i = front.digits.read(text, i);
  if (i < text.size() && text[i] == separator) {
    front.has_separator = true;
    const long long before = front.digits.count();
    i = front.digits.read(text, i + 1);
    front.decimals = front.digits.count() - before;
  }
  front.end = i;
  return front;
}

struct Exponent {
  long long value = 0;
  bool has_digits = false;
  std::size_t end = 0;  // the index after what was read
};
// Reads an optional sign and the digits of an exponent that start at `i`.
Exponent read_exponent(std::string_view text, std::size_t i);
