// Codes, quantities and prices read in file notation, with their fallback.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

#include "data/numbers.h"
#include "data/text_forms.h"

namespace {

// Feeds texts to read_whole and read_real and checks both parts of the result, the value and
// error_position. The position is 0 when the whole text was read; otherwise it counts from 1 to
// the character that stopped the reading, or one past the end when the text ran out. The value
// matters even then, because a failed reading still hands back a fallback built from the digits
// before the stop.
TEST(ReadWhole, ReadsCodesAndTheirFallback) {
  struct Case {
    const char* name;
    // A std::string, because one row holds a zero byte and needs its explicit length of 4. The
    // octal escape takes three digits, so \0003 is a zero byte followed by the character 3.
    std::string text;
    std::int32_t value;
    int error_position;
  };
  // The fallback drops the sign, so -12a gives 12. A digit that would overflow counts as the
  // stopping character: 2147483648 stops at its tenth digit and gives 214748364. Hexadecimal
  // digits fill all 32 bits instead, so $FFFFFFFF is -1 and only a ninth digit stops the reading.
  const Case cases[] = {
      {"empty text", "", 0, 1},
      {"blanks then digits", "   42", 42, 0},
      {"trailing blank gives the code", "42 ", 42, 3},
      {"hexadecimal after $", "$1F", 31, 0},
      {"hexadecimal after 0x", "0x1F", 31, 0},
      {"hexadecimal after 0X, small letters", "0X1f", 31, 0},
      {"hexadecimal after x", "x1F", 31, 0},
      {"hexadecimal after X", "X1F", 31, 0},
      {"negative hexadecimal", "-$1F", -31, 0},
      {"-12 followed by a letter", "-12a", 12, 4},
      {"two numbers with a blank between", "1 2", 1, 2},
      {"decimal point", "12.5", 12, 3},
      {"decimal comma", "12,5", 12, 3},
      {"blanks only", "   ", 0, 4},
      {"sign alone", "-", 0, 2},
      {"plus sign", "+7", 7, 0},
      {"leading zeros", "007", 7, 0},
      {"blank after the sign", "- 5", 0, 2},
      {"zero byte does not end the text", std::string("12\0003", 4), 12, 3},
      // 32-bit edges.
      {"all 32 bits in hexadecimal", "$FFFFFFFF", -1, 0},
      {"all 32 bits, negated", "-$FFFFFFFF", 1, 0},
      {"sign bit in hexadecimal", "$80000000", INT32_MIN, 0},
      {"33 bits in hexadecimal", "$100000000", 0x10000000, 10},
      {"largest decimal", "2147483647", INT32_MAX, 0},
      {"smallest decimal", "-2147483648", INT32_MIN, 0},
      {"one past the largest", "2147483648", 214748364, 10},
      {"one past the smallest", "-2147483649", 214748364, 11},
      {"many digits", "99999999999", 999999999, 10},
      {"$ alone", "$", 0, 2},
      {"0x alone", "0x", 0, 3},
      {"not a hexadecimal digit", "$1G", 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WholeReading reading = read_whole(c.text);
    EXPECT_EQ(reading.value, c.value);
    EXPECT_EQ(reading.error_position, c.error_position);
  }
}

TEST(ReadReal, ReadsQuantitiesAndPricesAndTheirFallback) {
  struct Case {
    const char* name;
    std::string text;
    double value;
    int error_position;
  };
  // The fallback for reals gathers the digits and forgets the point and the exponent: 1.25x gives
  // 125, and 1.5E2x gives 15, not 150. Leaving the double range is no error: the position stays 0
  // and the value becomes the largest double with its sign, or 0 when too small.
  const Case cases[] = {
      {"empty text", "", 0, 1},
      {"blanks only", "   ", 0, 4},
      {"sign alone", "-", 0, 2},
      {"price of the working file", "   12.5000", 12.5, 0},
      {"point first", ".5", 0.5, 0},
      {"point last", "5.", 5, 0},
      {"point alone", ".", 0, 2},
      {"decimal comma", "12,5", 12, 3},
      {"1.25 followed by a letter", "1.25x", 125, 5},
      {"12.50 followed by a blank", "12.50 ", 1250, 6},
      {"-3 followed by a letter", "-3x", 3, 3},
      {"1.5E2 followed by a letter: no exponent", "1.5E2x", 15, 6},
      {"typed 1,2,3 after virgula_ponto", virgula_ponto("1,2,3"), 12, 4},
      {"exponent", "1.5E2", 150, 0},
      {"small e, negative exponent", "1.5e-2", 0.015, 0},
      {"exponent below the decimals", "25E-1", 2.5, 0},
      {"exponent without digits", "1E", 1, 3},
      {"exponent sign without digits", "1E+", 1, 4},
      {"exponent followed by a blank", "2E5 ", 2, 4},
      {"exponent without mantissa", "E5", 0, 1},
      {"hexadecimal is no real", "0x1F", 0, 2},
      {"largest price", "99999.9999", 99999.9999, 0},
      {"more digits than 64 bits hold", "12345678901234567890123", 1.2345678901234567890123e22, 0},
      {"beyond the double range: the largest double", "1E400", DBL_MAX, 0},
      {"beyond the double range, negative", "-2.E500", -DBL_MAX, 0},
      {"beyond the extended range", "1E5000", DBL_MAX, 0},
      {"rounding up to the largest double", "1.7976931348623158E308", DBL_MAX, 0},
      {"fallback beyond the double range", std::string(400, '9') + "x", DBL_MAX, 401},
      {"below the double range", "1E-400", 0, 0},
      {"zero with a huge exponent", "0E999999999999", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RealReading reading = read_real(c.text);
    // Compared exactly, without a tolerance, so a result one bit away from the double nearest the
    // decimal text fails.
    EXPECT_EQ(reading.value, c.value);
    EXPECT_EQ(reading.error_position, c.error_position);
  }
}

// Negative zero equals zero under ==, so the table above cannot tell them apart and the sign bit
// is looked at directly.
TEST(ReadReal, KeepsTheSignOfZero) {
  EXPECT_TRUE(std::signbit(read_real("-0").value));
  EXPECT_TRUE(std::signbit(read_real("-0.000").value));
  EXPECT_FALSE(std::signbit(read_real("0").value));
  // The fallback drops the sign.
  EXPECT_FALSE(std::signbit(read_real("-0x").value));
}

}  // namespace
