// The general number form of the proposal's sum and its reading back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/numbers.h"

namespace {

TEST(GeneralNumber, WritesFifteenSignificantDigits) {
  struct Case {
    const char* name;
    extended value;
    const char* text;
  };
  const Case cases[] = {
      {"line total", 1234.5, "1234,5"},
      {"0.1 + 0.2", 0.1 + 0.2, "0,3"},
      {"whole amount", 100, "100"},
      {"zeros before the first digit", 0.00012345, "0,00012345"},
      {"below 0.0001: exponent", 0.00001, "1E-5"},
      {"2.5 x 10^15", 2.5e15, "2,5E15"},
      {"10^15", 1e15, "1E15"},
      // Boundaries.
      {"exactly 0.0001", 0.0001, "0,0001"},
      {"just below 10^15: 15 digits", 999999999999999.0, "999999999999999"},
      {"just below 10^15, cut at 15 digits", 999999999999999.375, "999999999999999"},
      {"rounds up to 10^15", 999999999999999.5, "1E15"},
      {"rounds up to 0.0001", 0.00009999999999999999, "0,0001"},
      {"zero", 0, "0"},
      {"negative zero", -0.0, "0"},
      {"negative", -1234.5, "-1234,5"},
      {"negative below 0.0001", -0.00001, "-1E-5"},
      {"a third", 1.0L / 3, "0,333333333333333"},
      {"small with more digits", 1.5e-7, "1,5E-7"},
      {"large", 1e20, "1E20"},
      {"large with 15 digits", 123456789012345678.0, "1,23456789012346E17"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(general_number(c.value), c.text);
  }
}

// No other row expects 7, so a result of 7 shows that the default was taken. The line between the
// two outcomes is narrow: a comma alone reads as 0 but a sign alone does not read, and an E
// without digits counts as exponent zero only when a mantissa stands before it.
TEST(ReadWithDefault, ReadsTheGeneralFormAndNothingElse) {
  constexpr extended kDefault = 7;
  struct Case {
    const char* name;
    const char* text;
    extended value;
  };
  const Case cases[] = {
      {"line total", "1234,5", 1234.5L},
      {"comma alone", ",", 0},
      {"thousands separator gives the default", "1.234,5", kDefault},
      {"file notation gives the default", "1234.5", kDefault},
      {"empty text", "", kDefault},
      {"sign alone", "-", kDefault},
      {"letter", "12a", kDefault},
      {"outer blanks", "  12,5  ", 12.5L},
      {"exponent", "1E3", 1000},
      {"negative exponent", "1,5E-5", 1.5e-5L},
      {"empty exponent", "1,5E", 1.5L},
      {"exponent sign only", "1,5E-", 1.5L},
      {"comma first", "-,5", -0.5L},
      {"exponent without mantissa", "E5", kDefault},
      {"beyond the extended range", "1E5000", kDefault},
      {"inner blank", "1 2", kDefault},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read_with_default(c.text, kDefault), c.value);
  }
}

TEST(ReadWithDefault, ReadsBackWhatTheGeneralFormWrote) {
  const extended totals[] = {1234.5, 0.1 + 0.2, 100,        0.00012345, 0.00001,
                             2.5e15, 1e15,      -1234.5678, 98765.4321};
  for (const extended total : totals) {
    SCOPED_TRACE(general_number(total));
    // With NAN as the default, a text that fails to read also fails the comparison below, since no
    // difference from NAN is within a tolerance. Fifteen digits can be off by up to 5 parts in
    // 10^15, which the factor 1e-14 admits.
    const extended read = read_with_default(general_number(total), NAN);
    EXPECT_NEAR(static_cast<double>(read), static_cast<double>(total),
                1e-14 * std::fabs(static_cast<double>(total)));
  }
}

}  // namespace
