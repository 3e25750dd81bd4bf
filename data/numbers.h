#pragma once
// The system's own number forms, independent of the machine's regional
// settings. File notation: decimal point, no grouping. Display notation:
// decimal comma, thousands point. No form fails, for any value or text.
#include <cfloat>
#include <cstdint>
#include <string>
#include <string_view>

// Extended precision: the 80-bit format with a 64-bit mantissa.
using extended = long double;
static_assert(LDBL_MANT_DIG == 64,
              "these number forms need long double to be the 80-bit extended format "
              "(x86-64 with GCC or Clang)");

// Fixed notation with `decimals` decimals, right-justified with blanks to
// `width`, rounded half up on its 18-significant-digit string; never cut.
std::string fixed_number(extended value, int width, int decimals);
// The same without blanks in front, appended to `text`.
void append_fixed_number(std::string& text, extended value, int decimals);

// Decimal digits, "-" for a negative value, blanks in front up to `width`.
std::string whole_number(std::int32_t value, int width = 0);
// The same without width, appended to `text`.
void append_whole_number(std::string& text, std::int32_t value);

struct WholeReading {
  std::int32_t value = 0;
  int error_position = 0;  // 0 when the whole text is a number
};
struct RealReading {
  double value = 0;
  int error_position = 0;
};
// Codes: decimal or hexadecimal after "$", "x" or "0x"; on a text that does not
// fit, the digits read before the offending character.
WholeReading read_whole(std::string_view text);
// Quantities and prices, with a "." decimal point; on a text that does not
// fit, the digits read before the offending character as one whole number.
RealReading read_real(std::string_view text);

// Display notation by one of the patterns "####,##0.00##", "####,##0.###",
// "####,##0.0000" and "###,##0.0000".
std::string pattern_number(std::string_view pattern, extended value);

// Display notation with at most 15 significant digits and no grouping.
std::string general_number(extended value);

// Reads the general number form back; anything else gives `fallback`.
extended read_with_default(std::string_view text, extended fallback);

// Keeps the text up to its first "," and at most two characters after it.
std::string cut_total(std::string_view text);
