/*
 * Checks how a comma-separated line is cut into items, and how one item is then fetched by index.
 * The splitting cases form a table in which each row gives a line and the exact items it must
 * yield, so a new rule needs only a new row. Fetching is tested apart, since an index outside the
 * list must raise an error that names it.
 */
#include "data/comma_text.h"

#include <gtest/gtest.h>

#include "platform/rtl/errors.h"

namespace {

using Items = std::vector<std::string>;

struct SplitCase {
  const char* name;
  std::string line;
  Items items;
};

// gtest finds this overload by the argument's type and prints the case's name in a failure, not
// the raw bytes of the struct.
void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.name; }

class CommaText : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CommaText, SplitsIntoItems) {
  EXPECT_EQ(split_comma_text(GetParam().line), GetParam().items);
}

// Rules can combine in one row. In "nul_inside_a_quoted_item" the nul ends the line at "ab with
// the quote still open, and an open quote costs the last character, so the item is a. The explicit
// lengths 6 and 8 keep the bytes after the nul in the input. A comma as the very last byte adds an
// empty item, but a comma followed by a blank does not.
const SplitCase kCases[] = {
    {"delivered_header_without_supplier",
     "\"Campinas\",17,\"\",\"3\",\"20240012\",\"Pregao\"",
     {"Campinas", "17", "", "3", "20240012", "Pregao"}},
    {"empty_line", "", {}},
    {"only_blanks", " \t ", {}},
    {"blanks_and_controls_before_the_first_item",
     " \x01\t\x1f"
     "a,b",
     {"a", "b"}},
    {"nul_ends_the_line", std::string("a,b\0,c", 6), {"a", "b"}},
    {"nul_inside_a_quoted_item", std::string("\"ab\0c\",d", 8), {"a"}},
    {"doubled_quote_stands_for_one", "\"a\"\"b\",c", {"a\"b", "c"}},
    {"two_quotes_alone_are_empty", "\"\",x", {"", "x"}},
    {"comma_inside_quotes_stays", "\"Silva, Irmaos\",2", {"Silva, Irmaos", "2"}},
    {"blank_inside_quotes_stays", "\"Sao Paulo\"", {"Sao Paulo"}},
    {"missing_closing_quote_drops_the_last_character", "a,\"Campinas", {"a", "Campina"}},
    {"missing_closing_quote_after_one_character", "\"x", {""}},
    {"lone_quote_at_the_end", "a,\"", {"a", ""}},
    {"missing_closing_quote_with_a_doubled_one", "\"ab\"\"cd", {"ab\"c"}},
    {"unquoted_item_ends_at_a_blank", "x y,z", {"x", "y", "z"}},
    {"unquoted_item_ends_at_a_tab", "x\ty", {"x", "y"}},
    {"text_after_a_closing_quote_is_an_item", "\"a\"b,c", {"a", "b", "c"}},
    {"two_commas_give_an_empty_item", "a,,b", {"a", "", "b"}},
    {"comma_at_the_very_end_adds_an_empty_item", "a,", {"a", ""}},
    {"comma_then_blank_at_the_end_adds_nothing", "a, ", {"a"}},
    {"blanks_around_a_comma_are_skipped", "\"a\"  ,  b", {"a", "b"}},
    {"lone_comma", ",", {"", ""}},
    {"quote_inside_an_unquoted_item", "a\"b,c", {"a\"b", "c"}},
    {"bytes_above_127_are_characters",
     "\"S\xe3o Jos\xe9\",Bras\xedlia\xa0x",
     {"S\xe3o Jos\xe9", "Bras\xedlia\xa0x"}},
};

INSTANTIATE_TEST_SUITE_P(Rules, CommaText, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommaTextItem, AnIndexOutsideTheListNamesTheIndex) {
  const Items items = {"a", "b"};
  EXPECT_EQ(list_item(items, 1), "b");
  try {
    list_item(items, 2);
    // Without this the test would pass silently if the call returned normally.
    FAIL() << "no error for index 2";
  } catch (const rtl::EStringListError& error) {
    EXPECT_STREQ(error.what(), "List index out of bounds (2)");
  }
  // A negative index must raise the same error and not wrap round to a huge position.
  EXPECT_THROW(list_item(items, -1), rtl::EStringListError);
}

}  // namespace
