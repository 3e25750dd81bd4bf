/*
 * Checks the pair that puts a text between quotes and takes it out again, with each quote inside
 * the text written as two. The first table gives read_quoted a line and the index of an opening
 * quote, including lines whose quote is never closed. The second runs write_quoted and feeds its
 * result to read_quoted, so the two must agree on the doubling.
 */
#include "data/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct QuotedCase {
  const char* row;
  std::string line;
  // Zero-based index of the opening quote itself, not of the first character of the text.
  std::size_t open;
  std::string text;
  // Index just past the closing quote, or the line's length when there is none. In 1,"A,B",2 the
  // closing quote is at 6, so the end is 7, the next comma.
  std::size_t end;
  // Tells an empty quoted text from a lone quote, since both give "". In "AB"" the last two quotes
  // are a doubled pair, so nothing closes the text.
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

struct WrittenCase {
  const char* row;
  std::string text;
  std::string written;
};

// GoogleTest finds this through the type's namespace and prints the row's name in place of the
// struct's raw bytes.
void PrintTo(const WrittenCase& c, std::ostream* out) { *out << c.row; }

class QuotedTextWriting : public ::testing::TestWithParam<WrittenCase> {};

// The written form, and the reader giving the text back from it whole, with
// the end just after the closing quote when more of the line follows.
TEST_P(QuotedTextWriting, WritesWhatTheReaderGivesBack) {
  const WrittenCase& c = GetParam();
  EXPECT_EQ(write_quoted(c.text), c.written);
  // The added text makes the line longer than the quoted part, so a reader that simply ran to the
  // end would fail the check of end.
  const QuotedText back = read_quoted(c.written + ",next", 0);
  EXPECT_EQ(back.text, c.text);
  EXPECT_EQ(back.end, c.written.size());
  EXPECT_TRUE(back.closed);
}

// The strings with a NUL need their lengths, 3 and 5, because a plain literal would stop at the
// NUL.
INSTANTIATE_TEST_SUITE_P(
    Rows, QuotedTextWriting,
    ::testing::Values(WrittenCase{"empty", "", "\"\""}, WrittenCase{"plain", "AB", "\"AB\""},
                      WrittenCase{"a_comma_stays_as_it_is", "A,B", "\"A,B\""},
                      WrittenCase{"a_quote_alone_is_doubled", "\"", "\"\"\"\""},
                      WrittenCase{"quotes_at_both_ends_are_doubled", "\"X\"", "\"\"\"X\"\"\""},
                      WrittenCase{"two_quotes_in_a_row", "a\"\"b", "\"a\"\"\"\"b\""},
                      WrittenCase{"a_nul_byte_stays", std::string("a\0b", 3),
                                  std::string("\"a\0b\"", 5)}),
    [](const auto& info) { return std::string(info.param.row); });

}  // namespace
