#include "data/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct QuotedCase {
  const char* row;
  std::string line;
  std::size_t open;
  std::string text;
  std::size_t end;
  bool closed;
};

class QuotedTextReading : public ::testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedTextReading, UndoesTheQuotes) {
  const QuotedCase& c = GetParam();
  const QuotedText quoted = read_quoted(c.line, c.open);
  EXPECT_EQ(quoted.text, c.text);
  EXPECT_EQ(quoted.end, c.end);
  EXPECT_EQ(quoted.closed, c.closed);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, QuotedTextReading,
    ::testing::Values(
        QuotedCase{"closed_in_the_middle", "1,\"A,B\",2", 2, "A,B", 7, true},
        QuotedCase{"closed_at_the_very_end", "\"AB\"", 0, "AB", 4, true},
        QuotedCase{"doubled_quotes_stand_for_one", "\"\"\"X\"\"\",", 0, "\"X\"", 7, true},
        QuotedCase{"two_quotes_alone_are_empty", "\"\",", 0, "", 2, true},
        QuotedCase{"left_open_runs_to_the_end", "\"AB", 0, "AB", 3, false},
        QuotedCase{"a_doubled_quote_at_the_end_leaves_it_open", "\"AB\"\"", 0, "AB\"", 5, false},
        QuotedCase{"a_lone_quote_at_the_end", "X\"", 1, "", 2, false}),
    [](const auto& info) { return std::string(info.param.row); });

}  // namespace
