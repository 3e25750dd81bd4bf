/*
 * Checks how a Report records its operations into a Document, and how it measures text in
 * centimetres. The recording tests call the operations and then inspect the pages and text runs
 * left in the document; others pass a hook that notes the page number or throws. The measuring
 * tests use a new report for each reference width and compare it with known font metrics, with
 * other texts, or with a report that has already measured many.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/report/font_metrics.h"
#include "platform/report/report.h"

namespace {

using report::Document;
using report::Report;
using report::TextRun;

// The report goes on writing to the caller's document, which must therefore outlive it. The hook
// does nothing here, for tests that don't look at it.
Report recorder(Document& document) {
  return Report(document, [](int) {});
}

// The first page comes from the constructor, so a report with no operations still has one empty
// page.
TEST(Recording, BeginsPageOneBeforeAnyOperation) {
  Document document;
  Report report = recorder(document);
  ASSERT_EQ(document.pages.size(), 1u);
  EXPECT_TRUE(document.pages[0].runs.empty());
}

// Position, face and size each last until they are set again, and printing does not move the
// position. The third text changes only the face, so it keeps -3.75 and 8 points from the second.
TEST(Recording, KeepsEachTextWithItsPositionFaceAndSize) {
  Document document;
  Report report = recorder(document);
  report.SetFontPoints(12);
  report.SetFontFace(QStringLiteral("Arial"));
  report.SetPrintPosition(1.5, 2.25);
  report.PrintText(QStringLiteral("Código"));
  report.SetFontPoints(8);
  report.SetPrintPosition(-3.75, 31);  // left of the sheet and below it: kept as given
  report.PrintText(QStringLiteral("  Não foi cotado  "));
  report.SetFontFace(QStringLiteral("Courier New"));
  report.PrintText(QStringLiteral("same place, other face"));

  // Stops here if the count is wrong, since the checks below index into the pages and runs.
  ASSERT_EQ(document.pages.size(), 1u);
  const std::vector<TextRun>& runs = document.pages[0].runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, QStringLiteral("Código"));
  EXPECT_DOUBLE_EQ(runs[0].x, 1.5);
  EXPECT_DOUBLE_EQ(runs[0].y, 2.25);
  EXPECT_EQ(runs[0].face, QStringLiteral("Arial"));
  EXPECT_DOUBLE_EQ(runs[0].points, 12);
  EXPECT_EQ(runs[1].text, QStringLiteral("  Não foi cotado  "));
  EXPECT_DOUBLE_EQ(runs[1].x, -3.75);
  EXPECT_DOUBLE_EQ(runs[1].y, 31);
  EXPECT_DOUBLE_EQ(runs[1].points, 8);
  EXPECT_EQ(runs[2].face, QStringLiteral("Courier New"));
  EXPECT_DOUBLE_EQ(runs[2].x, -3.75);
  EXPECT_DOUBLE_EQ(runs[2].points, 8);
}

TEST(Recording, StartNewPageFinishesThePageAndBeginsAnEmptyOne) {
  Document document;
  Report report = recorder(document);
  report.SetPrintPosition(2, 3);
  report.PrintText(QStringLiteral("página 1"));
  report.StartNewPage();
  report.StartNewPage();  // a page with nothing on it stays a page
  report.PrintText(QStringLiteral("página 3"));

  ASSERT_EQ(document.pages.size(), 3u);
  ASSERT_EQ(document.pages[0].runs.size(), 1u);
  EXPECT_TRUE(document.pages[1].runs.empty());
  ASSERT_EQ(document.pages[2].runs.size(), 1u);
  EXPECT_EQ(document.pages[2].runs[0].text, QStringLiteral("página 3"));
  EXPECT_DOUBLE_EQ(document.pages[2].runs[0].x, 2);  // the position carries over
}

TEST(Recording, EveryOperationFirstHearsTheCurrentPage) {
  Document document;
  std::vector<int> heard;
  Report report(document, [&](int page) { heard.push_back(page); });
  report.SetFontPoints(10);
  report.SetFontFace(QStringLiteral("Arial"));
  report.MeasureText(QStringLiteral("x"));
  report.SetPrintPosition(1, 1);
  report.PrintText(QStringLiteral("x"));
  report.StartNewPage();
  report.PrintText(QStringLiteral("y"));
  // One entry for each of the seven operations, and none for the constructor. StartNewPage hears
  // 1, the page it leaves; only the PrintText after it hears 2.
  EXPECT_EQ(heard, (std::vector<int>{1, 1, 1, 1, 1, 1, 2}));
}

// The hook runs before an operation takes effect, so an exception from it leaves the document as
// it was: still one page, with the one run printed earlier.
TEST(Recording, AnOperationRefusedBeforehandRecordsNothing) {
  Document document;
  bool refuse = false;
  Report report(document, [&](int) {
    if (refuse) throw std::runtime_error("stop");
  });
  report.PrintText(QStringLiteral("kept"));
  refuse = true;
  EXPECT_THROW(report.PrintText(QStringLiteral("dropped")), std::runtime_error);
  EXPECT_THROW(report.StartNewPage(), std::runtime_error);
  ASSERT_EQ(document.pages.size(), 1u);
  EXPECT_EQ(document.pages[0].runs.size(), 1u);
}

TEST(Sheet, IsA4InEitherOrientation) {
  Document document;
  EXPECT_NEAR(document.sheet_width(), 21.0, 1e-9);
  EXPECT_NEAR(document.sheet_height(), 29.7, 1e-9);
  // Changing the orientation on an existing document is enough to swap the two sides.
  document.orientation = report::poLandScape;
  EXPECT_NEAR(document.sheet_width(), 29.7, 1e-9);
  EXPECT_NEAR(document.sheet_height(), 21.0, 1e-9);
}

// The widths measured below rest on this substitution; on a machine without Liberation Sans this
// test points to the cause.
TEST(Fonts, ArialIsLiberationSans) {
  EXPECT_EQ(QFontInfo(report::report_font(QStringLiteral("Arial"), 10)).family(),
            QStringLiteral("Liberation Sans"));
}

// A new report for each call, so no face or size set by an earlier measurement carries over. This
// makes it the reference for the reports below that are used again and again.
double measure(const QString& text, double points = 10,
               const QString& face = QStringLiteral("Arial")) {
  Document document;
  Report report = recorder(document);
  report.SetFontFace(face);
  report.SetFontPoints(points);
  return report.MeasureText(text);
}

TEST(Measuring, GivesTheWidthOfArialInCentimetres) {
  // Arial's (and Liberation Sans') "M" advances 1706/2048 of the em.
  const double em_cm = 10.0 / 72 * 2.54;
  // At 10 points the em is 10 / 72 * 2.54 = 0.3528 cm, so one "M" is about 0.2939 cm and ten are
  // about 2.939 cm.
  EXPECT_NEAR(measure(QStringLiteral("M")), em_cm * 1706 / 2048, 0.002);
  EXPECT_NEAR(measure(QStringLiteral("MMMMMMMMMM")), 10 * em_cm * 1706 / 2048, 0.01);
}

struct WidthOrder {
  const char* why;
  QString narrower;
  QString wider;
};

class MeasuringOrder : public ::testing::TestWithParam<WidthOrder> {};

// The comparison is strict, so equal widths fail too: trailing blanks must add width, and an empty
// text must be narrower than a full stop.
TEST_P(MeasuringOrder, WiderTextIsWider) {
  EXPECT_LT(measure(GetParam().narrower), measure(GetParam().wider));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MeasuringOrder,
    ::testing::Values(
        WidthOrder{"EmptyText", QString(), QStringLiteral(".")},
        WidthOrder{"OneMoreLetter", QStringLiteral("Listagem"), QStringLiteral("Listagem!")},
        WidthOrder{"TrailingBlanksCount", QStringLiteral("página"), QStringLiteral("página   ")},
        WidthOrder{"NarrowLetters", QStringLiteral("iiii"), QStringLiteral("MMMM")}),
    [](const auto& info) { return std::string(info.param.why); });

// A report measures its page headers again on every page, switching fonts
// between them; each width must stay the one of its own font.
TEST(Measuring, TheSameTextAgainInEachFontGivesThatFontsWidth) {
  struct Font {
    QString face;
    double points;
  };
  // From one font to the next, first only the size changes, then only the face, and going round to
  // the next page changes both. A width remembered by text alone, or without the size or the face,
  // would be wrong at one of these steps.
  const Font fonts[] = {{QStringLiteral("Arial"), 14},
                        {QStringLiteral("Arial"), 12},
                        {QStringLiteral("Courier New"), 12}};
  const QString text = QStringLiteral("Comercial Aurora Ltda");
  // Makes sure the three widths can be told apart; if they were equal, a width taken from the
  // wrong font would pass unnoticed.
  ASSERT_GT(measure(text, 14), measure(text, 12));
  ASSERT_NE(measure(text, 12), measure(text, 12, QStringLiteral("Courier New")));
  Document document;
  Report report = recorder(document);
  for (int page = 0; page < 3; ++page)
    for (const Font& font : fonts) {
      report.SetFontFace(font.face);
      report.SetFontPoints(font.points);
      // Exact equality is meant: the same text in the same font must give the same number,
      // whatever was measured before it.
      EXPECT_EQ(report.MeasureText(text), measure(text, font.points, font.face))
          << font.face.toStdString() << " " << font.points << ", page " << page;
    }
}

// Measures 5000 different texts and then asks again for the first two, the last and two neighbours
// in between. Each must still get its own width, however many texts came after it.
TEST(Measuring, ManyDifferentTextsKeepTheirWidths) {
  Document document;
  Report report = recorder(document);
  report.SetFontFace(QStringLiteral("Arial"));
  report.SetFontPoints(9);
  auto line = [](int number) { return QStringLiteral("Especificação, lote %1").arg(number); };
  for (int number = 0; number < 5000; ++number) report.MeasureText(line(number));
  for (int number : {0, 1, 4095, 4096, 4999})
    EXPECT_EQ(report.MeasureText(line(number)), measure(line(number), 9)) << number;
}

TEST(Measuring, ScalesWithTheSize) {
  const QString text = QStringLiteral("Conferência de preços");
  // Allows one percent of the larger width, since the glyph advances at two sizes need not be
  // exact multiples of each other.
  EXPECT_NEAR(measure(text, 16), 2 * measure(text, 8), 0.01 * measure(text, 16));
  EXPECT_DOUBLE_EQ(measure(QString()), 0);
}

}  // namespace
