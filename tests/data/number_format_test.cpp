// Fixed-format and whole numbers: the file notation's writing.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "data/numbers.h"

namespace {

// Runs fixed_number and whole_number over tables of cases and compares the whole text, blanks
// included, so padding is checked together with the digits. Both finite and non-finite reals use
// this row type, while whole numbers have a row type of their own without decimals. The row's name
// goes into the trace, so a failure in the loop tells which case broke.
struct FixedCase {
  const char* name;
  extended value;
  // A minimum, not a limit: shorter text gets blanks on its left, longer text stays whole, and
  // zero or less adds no blanks.
  int width;
  int decimals;
  const char* text;
};

TEST(FixedNumber, RoundsHalfUpOnItsDigitString) {
  // The doubles on either side of 10 fix where the digits stop. Both texts carry 17 decimals and
  // then zeros, which makes 18 significant digits below 10 and 19 above it.
  const double below_ten = std::nextafter(10.0, 0.0);   // 9.99999999999999822364...
  const double above_ten = std::nextafter(10.0, 11.0);  // 10.0000000000000017763...
  // Two roundings are at work. The value first becomes a digit string, then that string is rounded
  // half up: 0.045 is stored slightly low, its 17 decimals read 0.04500000000000000, and the text
  // is 0.05. For 1.005 the string still reads 1.00499999999999989, so the text is 1.00.
  const FixedCase cases[] = {
      {"price right-justified", 12.5, 9, 4, "  12.5000"},
      {"zero price", 0, 9, 4, "   0.0000"},
      {"quantity filling its width", 1234.5, 8, 3, "1234.500"},
      {"longer than the width, not cut", 12345678.9, 8, 3, "12345678.900"},
      {"tie stored exactly rounds up", 0.125, 0, 2, "0.13"},
      {"2.675 is stored below the tie", 2.675, 0, 2, "2.67"},
      {"1.005 is stored below the tie", 1.005, 0, 2, "1.00"},
      {"0.045 is taken to the tie by 17 decimals", 0.045, 0, 2, "0.05"},
      {"12.345 is stored above the tie", 12.345, 0, 2, "12.35"},
      {"carry into a new integer digit", 9.999, 9, 2, "    10.00"},
      {"negative price", -12.5, 9, 4, " -12.5000"},
      {"negative value rounding to zero keeps its sign", -0.001, 9, 2, "    -0.00"},
      // Boundaries.
      {"negative zero", -0.0, 9, 4, "  -0.0000"},
      {"carry through every 9", 99999.99999, 0, 4, "100000.0000"},
      {"exact binary tie of one decimal", 0.25, 0, 1, "0.3"},
      {"exact binary tie, negative", -0.25, 0, 1, "-0.3"},
      {"below 10: 18 digits, then zeros", below_ten, 0, 20, "9.99999999999999822000"},
      {"below 10, 15 decimals", below_ten, 0, 15, "9.999999999999998"},
      {"10 itself", 10.0, 0, 15, "10.000000000000000"},
      {"above 10: 19 digits, then zeros", above_ten, 0, 20, "10.00000000000000178000"},
      {"below the 17th decimal", 4e-18, 0, 4, "0.0000"},
      {"the 17th decimal rounds up", 6e-18, 0, 17, "0.00000000000000001"},
      {"scaled by 10^8: 18 digits", 123456789.123, 0, 4, "123456789.1230"},
      {"validation sum shows the 18th digit", 1234.5678, 15, 15, "1234.567800000000030"},
      {"rounded once from the stored ...5594947", 9.55434814023856, 0, 15, "9.554348140238559"},
      {"validation sum rounded once after its scaling", 655.2, 15, 15, "655.200000000000045"},
      {"a tie at the 17th decimal goes to the even digit", std::ldexp(1.0, -18), 0, 17,
       "0.00000381469726562"},
      {"no decimals: no point", 2.5, 0, 0, "3"},
      {"negative width: no blanks", 1.5, -4, 1, "1.5"},
  };
  for (const FixedCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fixed_number(c.value, c.width, c.decimals), c.text);
  }
}

// The width still pads these words, but the number of decimals has no effect on them.
TEST(FixedNumber, GivesATextForValuesThatAreNotFinite) {
  const FixedCase cases[] = {
      {"infinity", std::numeric_limits<extended>::infinity(), 5, 2, "  INF"},
      {"negative infinity", -std::numeric_limits<extended>::infinity(), 0, 2, "-INF"},
      {"not a number", std::numeric_limits<extended>::quiet_NaN(), 0, 2, "NAN"},
  };
  for (const FixedCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fixed_number(c.value, c.width, c.decimals), c.text);
  }
}

TEST(WholeNumber, WritesDigitsRightJustifiedNeverCut) {
  struct Case {
    const char* name;
    std::int32_t value;
    int width;
    const char* text;
  };
  // INT32_MIN has no positive counterpart in 32 bits, so code that negates the value in that type
  // before taking its digits breaks on the last row.
  const Case cases[] = {
      {"page number", 7, 3, "  7"},
      {"wider than its width", 12345, 3, "12345"},
      {"no width", 12345, 0, "12345"},
      {"code in the proposal file", 4711, 6, "  4711"},
      {"negative", -42, 6, "   -42"},
      {"zero", 0, 0, "0"},
      {"largest code", INT32_MAX, 0, "2147483647"},
      {"smallest code", INT32_MIN, 3, "-2147483648"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(whole_number(c.value, c.width), c.text);
  }
}

}  // namespace
