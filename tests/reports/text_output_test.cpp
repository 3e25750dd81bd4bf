// imprime_texto: font, centring on 21 cm for a negative X, on 27 cm for X 0,
// any other X as given; the text converted from Windows-1252 and kept whole.
#include "reports/text_output.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "recorded_report.h"

namespace {

struct Placing {
  const char* name;
  double x;
  double centre_of;  // 0: the X is kept
};

class TextOutput : public ::testing::TestWithParam<Placing> {};

// Each row takes one of two paths: a centred text must start at (centre_of - width) / 2, any other
// exactly at the x passed in.
TEST_P(TextOutput, PlacesTheTextWhereItsXSays) {
  const Placing placing = GetParam();
  const std::string text = "Prefeitura de Vila Serena";
  // Filled inside the callback, after printing, because measuring needs the running report's
  // sender and changes its font.
  double width = 0;
  const report::Document document =
      record_report([&](report::ReportSystem& system, report::Report& sender) {
        imprime_texto(system, text, "Arial", 3.5, placing.x, 12);
        width = measured_width(sender, QString::fromStdString(text), "Arial", 12);
      });
  ASSERT_EQ(document.pages.size(), 1u);
  ASSERT_EQ(document.pages[0].runs.size(), 1u);
  const report::TextRun& run = document.pages[0].runs[0];
  EXPECT_EQ(run.text, QString::fromStdString(text));
  EXPECT_EQ(run.face, "Arial");
  EXPECT_EQ(run.points, 12);
  EXPECT_EQ(run.y, 3.5);
  // A width of 0 would reduce the centring check to half the sheet width and prove nothing about
  // the text.
  ASSERT_GT(width, 0);
  if (placing.centre_of > 0)
    EXPECT_DOUBLE_EQ(run.x, (placing.centre_of - width) / 2);
  else
    EXPECT_EQ(run.x, placing.x);
}

// The rows at 1e-9 on either side of zero show that the sign is tested without a tolerance: only
// an exact 0 selects the 27 cm sheet.
INSTANTIATE_TEST_SUITE_P(
    Placings, TextOutput,
    ::testing::Values(Placing{"ZeroCentresOnTheLandscapeSheet", 0, 27},
                      Placing{"MinusOneCentresOnThePortraitSheet", -1, 21},
                      Placing{"MinusFiveCentresOnThePortraitSheet", -5, 21},
                      Placing{"TinyNegativeCentresOnThePortraitSheet", -1e-9, 21},
                      Placing{"ColumnXIsKept", 18.5, 0}, Placing{"SmallPositiveXIsKept", 1e-9, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextOutput, TextWiderThanTheSheetStartsLeftOfItsEdgeAndStaysWhole) {
  const std::string text(120, 'W');
  const report::Document document =
      record_report([&](report::ReportSystem& system, report::Report&) {
        imprime_texto(system, text, "Arial", 1.0, -1, 14);
      });
  const report::TextRun& run = document.pages.at(0).runs.at(0);
  EXPECT_LT(run.x, 0);
  EXPECT_EQ(run.text, QString::fromStdString(text));
}

// Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this text
// tells the two conversions apart.
TEST(TextOutput, WindowsBytesBecomeTheirCharacters) {
  const report::Document document =
      record_report([&](report::ReportSystem& system, report::Report&) {
        imprime_texto(system,
                      "p\xE1gina \x80 C\xD3"
                      "D.",
                      "Arial", 1.0, 1, 8);
      });
  EXPECT_EQ(document.pages.at(0).runs.at(0).text, QString::fromUtf8("página € CÓD."));
}

// The order covers a change of face, a repeat, a return to an earlier one and an empty name, which
// is recorded as empty and does not inherit the face before it.
TEST(TextOutput, EachTextKeepsTheFaceItWasPrintedIn) {
  const char* const faces[] = {"Arial", "Courier New", "Courier New", "Arial", "", "Arial"};
  const report::Document document =
      record_report([&](report::ReportSystem& system, report::Report&) {
        for (const char* face : faces) imprime_texto(system, "Texto", face, 1.0, 1, 8);
      });
  const std::vector<report::TextRun>& runs = document.pages.at(0).runs;
  ASSERT_EQ(runs.size(), std::size(faces));
  for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].face, faces[i]) << i;
}

// The opposite direction: UTF-8 literals from the source become single Windows-1252 bytes. "C\xD3"
// is split from "D." because D is a hex digit and would extend the escape.
TEST(TextOutput, ProgramConstantsBecomeWindowsBytes) {
  EXPECT_EQ(ansi_text("página"), "p\xE1gina");
  EXPECT_EQ(ansi_text("CÓD."),
            "C\xD3"
            "D.");
}

}  // namespace
