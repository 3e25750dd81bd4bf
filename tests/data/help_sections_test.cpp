// The help text cut to each screen's section, on texts of every length.
#include "data/help_sections.h"

#include <gtest/gtest.h>

#include <string>

#include "support/help_texts.h"

namespace {

// The lengths crowd around the places where cuts begin or end, such as 1479 to 1481, so that a
// text ending just before, at or after one is tried.
TEST(HelpSections, EachValueKeepsItsRangesWhateverTheLength) {
  for (std::size_t length : {0, 1, 740, 1479, 1480, 1481, 2219, 2220, 2270, 2429, 2430, 2431, 2432,
                             3220, 4652, 11479, 11480, 15000, 10'000'000}) {
    const std::string whole = marked_text(length);
    for (int modo_ajuda = 1; modo_ajuda <= 4; ++modo_ajuda) {
      SCOPED_TRACE(std::to_string(length) + " characters, help value " +
                   std::to_string(modo_ajuda));
      // Cutting changes the text in place, so each value starts from a fresh copy.
      std::string text = whole;
      cut_help_section(text, modo_ajuda);
      EXPECT_EQ(text, expected_section(whole, modo_ajuda));
    }
  }
}

// A text too short to reach the usual point gives its own end: value 1 yields 1480 for 15000
// characters but 1000 for 1000.
TEST(HelpSections, TheInsertionPointIsWhereTheLastRemovalWasMade) {
  const struct {
    std::size_t length;
    int modo_ajuda;
    std::size_t insertion;
  } rows[] = {{15000, 1, 1480}, {15000, 2, 740}, {15000, 3, 162}, {15000, 4, 0},
              {1000, 1, 1000},  {1000, 2, 0},    {2300, 3, 30},   {0, 3, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.length) + "/" + std::to_string(row.modo_ajuda));
    std::string text = marked_text(row.length);
    EXPECT_EQ(cut_help_section(text, row.modo_ajuda), row.insertion);
  }
}

TEST(HelpSections, AnUnknownValueCutsNothing) {
  // These values lie outside 1 to 4; the text stays whole and the returned point is 0.
  for (int modo_ajuda : {0, 5, -1}) {
    std::string text = marked_text(3000);
    EXPECT_EQ(cut_help_section(text, modo_ajuda), 0u);
    EXPECT_EQ(text, marked_text(3000));
  }
}

}  // namespace
