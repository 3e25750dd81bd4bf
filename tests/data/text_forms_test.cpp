// The text helpers and the four text operations, at their boundaries.
#include "data/text_forms.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "data/short_string.h"

namespace {

// text is a std::string, so one case type can feed each of the helpers that take a text and give
// one back.
struct TextCase {
  const char* name;
  std::string text;
  std::string expected;
};

// A blank here is the space character alone. A tab is kept, and it also shields what lies behind
// it: "\t12 " loses its last space but not its tab.
TEST(RetiraBrancos, RemovesOnlyOuterSpaces) {
  const TextCase cases[] = {
      {"empty text", "", ""},
      {"blanks only", "    ", ""},
      {"tab at the end stays", "12,50\t", "12,50\t"},
      {"tab in front stays", "\t12 ", "\t12"},
      {"inner blanks stay", "  Caixa de papel  ", "Caixa de papel"},
      {"one character", " x ", "x"},
      {"nothing to remove", "abc", "abc"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(retira_brancos(c.text), c.expected);
  }
}

TEST(SeparatorSwap, ReplacesOnlyTheFirstSeparator) {
  // The blanks in front of the number survive the swap, which replaces one character and leaves
  // the length alone.
  const TextCase point_to_comma[] = {
      {"price of the entry screen", "  12.5000", "  12,5000"},
      {"a second point stays", "1.2.3", "1,2.3"},
      {"point at the end", "5.", "5,"},
      {"no point: nothing to replace", "125", "125"},
  };
  for (const TextCase& c : point_to_comma) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ponto_virgula(c.text), c.expected);
  }
  // The opposite direction follows the same rule: in "1,2,3" the second comma remains, so the
  // result is not a plain number.
  const TextCase comma_to_point[] = {
      {"typed price", "12,5", "12.5"},
      {"a second comma stays", "1,2,3", "1.2,3"},
      {"no comma: nothing to replace", "125", "125"},
  };
  for (const TextCase& c : comma_to_point) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(virgula_ponto(c.text), c.expected);
  }
}

// Positions count from 1. A start below 1 becomes 1 and the count is not shortened for it: start
// -5 with count 3 gives "abc", not an empty text. A search that finds no comma and returns 0 leads
// to a count of 0 - 1 = -1, which must give an empty field. With INT_MAX for both, start + count
// would overflow an int, so the end can't be computed that way.
TEST(TextCopy, ClampsStartAndCountAsTheReadersExpect) {
  struct Case {
    const char* name;
    int start;
    int count;
    const char* expected;
  };
  // All on "abcdef".
  const Case cases[] = {
      {"inner part", 2, 3, "bcd"},
      {"start 0 counts as 1, count not reduced", 0, 2, "ab"},
      {"negative start counts as 1", -5, 3, "abc"},
      {"start on the last character", 6, 1, "f"},
      {"count past the end stops at the end", 5, 10, "ef"},
      {"start past the end", 7, 1, ""},
      {"count 0", 1, 0, ""},
      {"negative count: no comma before the field", 1, -1, ""},
      {"largest start and count", INT_MAX, INT_MAX, ""},
      {"largest count", 1, INT_MAX, "abcdef"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text_copy("abcdef", c.start, c.count), c.expected);
  }
}

// The position is clamped to the text at both ends, then the result is cut to the capacity, with
// npos for no limit. "XY" at 2 in "abc" makes "aXYbc", and a capacity of 4 leaves "aXYb": the tail
// is pushed out, not the inserted text. Appending to a full string changes nothing.
TEST(TextInsert, InsertsAnywhereAndKeepsWhatFits) {
  struct Case {
    const char* name;
    const char* inserted;
    int position;
    std::size_t capacity;
    const char* expected;
  };
  // All into "abc".
  const Case cases[] = {
      {"inside", "X", 2, std::string::npos, "aXbc"},
      {"at position 1", "X", 1, std::string::npos, "Xabc"},
      {"position 0 inserts in front", "X", 0, std::string::npos, "Xabc"},
      {"negative position inserts in front", "X", -3, std::string::npos, "Xabc"},
      {"right after the end appends", "X", 4, std::string::npos, "abcX"},
      {"far past the end appends", "X", 99, std::string::npos, "abcX"},
      {"short string keeps what fits", "XY", 2, 4, "aXYb"},
      {"full short string keeps its text", "X", 4, 3, "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // text_insert changes its argument in place, so each case needs a fresh "abc".
    std::string text = "abc";
    text_insert(c.inserted, text, c.position, c.capacity);
    EXPECT_EQ(text, c.expected);
  }
}

// Excess characters are dropped without an error: with a capacity of 2, "UNI" becomes "UN".
TEST(ShortStringAssignment, KeepsTheFirstCharactersThatFit) {
  const TextCase cases[] = {
      {"shorter than the capacity", "U", "U"},
      {"exactly the capacity", "UN", "UN"},
      {"one past the capacity", "UNI", "UN"},
      {"empty text", "", ""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ShortString<2> unit(c.text);
    EXPECT_EQ(unit.str(), c.expected);
  }
}

}  // namespace
