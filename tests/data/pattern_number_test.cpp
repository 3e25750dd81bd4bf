// Amounts in display notation: pattern numbers and the cut of totals.
#include <gtest/gtest.h>

#include <string>

#include "data/numbers.h"

namespace {

// Checks pattern_number, which writes an amount with points between groups of three digits and a
// comma before the decimals, and cut_total, which shortens such a text. In a pattern the comma and
// point have the opposite roles, 0 stands for a digit that is written in any case and # for one
// written only when needed. The last test chains both calls, as rounding followed by truncation
// gives results that neither step shows alone.
constexpr const char* kLineTotal = "####,##0.00##";
// No decimal is compulsory here, so a whole quantity loses its comma too: zero is written as 0.
constexpr const char* kQuantity = "####,##0.###";
constexpr const char* kUnitPrice = "####,##0.0000";
constexpr const char* kProposalTotal = "###,##0.0000";

TEST(PatternNumber, WritesEachPatternOfTheReports) {
  struct Case {
    const char* name;
    extended value;
    const char* line_total;
    const char* quantity;
    const char* unit_price;  // also the proposal's total
  };
  // Rounding comes before grouping: 999.99995 carries to 1000 and so gains a point, 1.000,00. The
  // sign is dropped when the rounded value is zero, unlike fixed_number, which writes -0.001 with
  // two decimals as -0.00.
  const Case cases[] = {
      {"zero", 0, "0,00", "0", "0,0000"},
      {"thousands", 1234.5, "1.234,50", "1.234,5", "1.234,5000"},
      {"more decimals than allowed", 1234.56789, "1.234,5679", "1.234,568", "1.234,5679"},
      {"seven integer digits", 1234567.891, "1.234.567,891", "1.234.567,891", "1.234.567,8910"},
      {"small value", 0.005, "0,005", "0,005", "0,0050"},
      {"tie after 18 digits rounds up", 2.0005, "2,0005", "2,001", "2,0005"},
      {"carry through every 9", 999.99995, "1.000,00", "1.000", "1.000,0000"},
      {"negative", -1234.5, "-1.234,50", "-1.234,5", "-1.234,5000"},
      {"small negative", -0.004, "-0,004", "-0,004", "-0,0040"},
      {"negative rounding to zero loses its sign", -0.00004, "0,00", "0", "0,0000"},
      // Boundaries.
      {"exactly 0.00001", 0.00001, "0,00", "0", "0,0000"},
      {"negative zero", -0.0, "0,00", "0", "0,0000"},
      {"more integer digits than placeholders", 1234567890.5, "1.234.567.890,50", "1.234.567.890,5",
       "1.234.567.890,5000"},
      {"three integer digits: no group", 999.5, "999,50", "999,5", "999,5000"},
      {"18 significant digits", 123456789012.3456789, "123.456.789.012,3457", "123.456.789.012,346",
       "123.456.789.012,3457"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pattern_number(kLineTotal, c.value), c.line_total);
    EXPECT_EQ(pattern_number(kQuantity, c.value), c.quantity);
    EXPECT_EQ(pattern_number(kUnitPrice, c.value), c.unit_price);
    // This pattern has one # fewer before its comma, which changes nothing: extra integer digits
    // are written and grouped anyway.
    EXPECT_EQ(pattern_number(kProposalTotal, c.value), c.unit_price);
  }
}

TEST(CutTotal, TruncatesAfterTwoCharactersPastTheFirstComma) {
  struct Case {
    const char* name;
    const char* text;
    const char* cut;
  };
  const Case cases[] = {
      {"four decimals lose two, no rounding", "1.234,5679", "1.234,56"},
      {"one decimal stays whole", "12,3", "12,3"},
      {"two decimals stay whole", "0,00", "0,00"},
      {"comma last", "12,", "12,"},
      {"only the first comma counts", "1,23,45", "1,23"},
      {"no comma: nothing to cut", "1234", "1234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cut_total(c.text), c.cut);
  }
}

TEST(CutTotal, ShowsALineTotalRoundedAtTheFourthDecimalThenTruncated) {
  struct Case {
    const char* name;
    extended total;
    const char* shown;
  };
  // 1.2349999 rounds to 1,2350, loses the optional zero and is cut from 1,235 to 1,23. 1.23995
  // carries to 1,2400 and stays 1,24, where cutting the value directly would give 1,23.
  const Case cases[] = {
      {"1.2349999 is shown 1,23 (pattern 1,235)", 1.2349999, "1,23"},
      {"1.23995 is shown 1,24 (pattern 1,24)", 1.23995, "1,24"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cut_total(pattern_number(kLineTotal, c.total)), c.shown);
  }
}

}  // namespace
