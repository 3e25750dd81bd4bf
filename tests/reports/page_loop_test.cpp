// The page loop both listings share: how many product lines fill a page, the
// footers that end a page and the report, page numbers, description lines
// that stay with their product, and those that would fall off the sheet.
#include <gtest/gtest.h>

#include "report_tables.h"

namespace {

// Runs the same checks on two listings, each described by one row of numbers: how many products
// fill a page, where they stand and what the footers hold. Every test builds a dad_state, draws it
// through the row's drawing function and compares the recorded runs with that row. Because the
// footer comes last on a page, its runs are found by counting back from the end. The cases go from
// full and empty pages to long descriptions and to counters that disagree with the tables.
struct LayoutCase {
  const char* name;
  Drawing drawing;
  // Also tells the layouts apart where a test needs the distance between products: 32 means 0.6,
  // anything else 0.5.
  int lines_per_page;
  double first_y;  // the first product line of a page
  double last_y;   // the last one of a full page
  double footer_y;
  const char* continuation;
  double continuation_x;
  double page_number_x;
  // True when the closing footer has the validity line before the page number, so that it consists
  // of two runs instead of one.
  bool validity_line;
  double sheet_height;
  int lines_fitting_below_last;  // description lines below a full page's last product
};

// The numbers of a row depend on each other. In the listing 6.0 + 31 * 0.6 gives 24.6, in the
// price check 5.0 + 28 * 0.5 gives 19.0. Seven lines below 24.6 reach 28.8 and an eighth would be
// at 29.4; two below 19.0 reach 20.2 and a third would be at 20.8. The lowest place allowed is the
// sheet height less 0.45, which is 29.25 and 20.55.
const LayoutCase kLayouts[] = {
    {"ProductListing", draw_product_listing, 32, 6.0, 24.6, 27, " =====     continua     =====", 10,
     18, true, 29.7, 7},
    {"PriceCheck", draw_price_check, 29, 5.0, 19.0, 20, "=====     continua     =====", 15, 25,
     false, 21.0, 2},
};

class PageLoop : public ::testing::TestWithParam<LayoutCase> {
 protected:
  // The one run of the product's code on the page.
  static report::TextRun code_run(const report::Page& page, std::int32_t codigo) {
    const auto runs = runs_with(page, QString::number(codigo));
    EXPECT_EQ(runs.size(), 1u) << "code " << codigo;
    // EXPECT_EQ does not stop the test, so a missing code yields a default run here instead of
    // calling front() on an empty list.
    return runs.empty() ? report::TextRun{} : runs.front();
  }

  void expect_footer_run(const report::TextRun& run, const QString& text, double x) const {
    EXPECT_EQ(run.text, text);
    EXPECT_EQ(run.x, x);
    EXPECT_EQ(run.y, GetParam().footer_y);
    EXPECT_EQ(run.points, 8);
  }

  // The last runs of a page: its closing footer after the last product.
  void expect_closing_footer(const report::Page& page, const QString& page_number) const {
    const LayoutCase& layout = GetParam();
    const std::size_t count = layout.validity_line ? 2 : 1;
    ASSERT_GE(page.runs.size(), count);
    // Points at the first footer run, counted from the end. The check above keeps the index from
    // wrapping, and the increment below moves on to the page number when there is a validity line.
    const auto* last = &page.runs[page.runs.size() - count];
    if (layout.validity_line) expect_footer_run(*last++, "Validade da proposta 60 dias.", 1);
    expect_footer_run(*last, page_number, layout.page_number_x);
  }
};

// A page that is exactly full gets the closing footer and no second page: the break comes with the
// next product, not with the last one that fits.
TEST_P(PageLoop, AFullPageHoldsItsProductLines) {
  const LayoutCase& layout = GetParam();
  dad_state state = products_1_to(layout.lines_per_page);
  const report::Document document = draw(layout.drawing, state);

  ASSERT_EQ(document.pages.size(), 1u);
  const report::Page& page = document.pages[0];
  EXPECT_EQ(code_run(page, 1).y, layout.first_y);
  EXPECT_DOUBLE_EQ(code_run(page, layout.lines_per_page).y, layout.last_y);
  EXPECT_TRUE(runs_with(page, layout.continuation).empty());
  expect_closing_footer(page, QString::fromUtf8("página   1"));
  EXPECT_EQ(state.atual, layout.lines_per_page);
}

// One product more than fits. The continuation footer and page number must be the last two runs of
// page 1, and the new page repeats the headings and starts again at first_y.
TEST_P(PageLoop, TheNextProductOpensPageTwoAfterTheContinuationFooter) {
  const LayoutCase& layout = GetParam();
  dad_state state = products_1_to(layout.lines_per_page + 1);
  const report::Document document = draw(layout.drawing, state);

  ASSERT_EQ(document.pages.size(), 2u);
  const report::Page& first = document.pages[0];
  ASSERT_GE(first.runs.size(), 2u);
  expect_footer_run(first.runs[first.runs.size() - 2], layout.continuation, layout.continuation_x);
  expect_footer_run(first.runs.back(), QString::fromUtf8("página   1"), layout.page_number_x);
  EXPECT_TRUE(runs_with(first, QString::number(layout.lines_per_page + 1)).empty());

  const report::Page& second = document.pages[1];
  EXPECT_EQ(code_run(second, layout.lines_per_page + 1).y, layout.first_y);
  EXPECT_EQ(runs_with(second, "NOME DO PRODUTO").size(), 1u);
  EXPECT_TRUE(runs_with(second, layout.continuation).empty());
  expect_closing_footer(second, QString::fromUtf8("página   2"));
}

// Eleven full pages and one product make twelve pages, from 353 products in the listing and 320 in
// the price check. The number is padded to three characters, so 9 has three blanks before it and
// 12 has two.
TEST_P(PageLoop, PageNumbersKeepWidthThreeAndGrowPastIt) {
  const LayoutCase& layout = GetParam();
  dad_state state = products_1_to(layout.lines_per_page * 11 + 1);
  const report::Document document = draw(layout.drawing, state);

  ASSERT_EQ(document.pages.size(), 12u);
  EXPECT_EQ(runs_with(document.pages[8], QString::fromUtf8("página   9")).size(), 1u);
  expect_closing_footer(document.pages[11], QString::fromUtf8("página  12"));
}

// The page header comes with the first product. Without one the page number is never raised from 0
// and the footer is all there is on the page.
TEST_P(PageLoop, WithoutProductsTheOnlyPageHoldsTheClosingFooterOfPageZero) {
  dad_state state;
  const report::Document document = draw(GetParam().drawing, state);

  ASSERT_EQ(document.pages.size(), 1u);
  const report::Page& page = document.pages[0];
  EXPECT_EQ(page.runs.size(), GetParam().validity_line ? 2u : 1u);
  expect_closing_footer(page, QString::fromUtf8("página   0"));
}

// As many lines as the sheet can take are added to the last product of a full page. They run past
// the height of the footer, which is still drawn at its own place, and only the next product goes
// to page 2.
TEST_P(PageLoop, DescriptionLinesNearTheFootStayWithTheirProduct) {
  const LayoutCase& layout = GetParam();
  const int last = layout.lines_per_page;
  const int lines = layout.lines_fitting_below_last;
  dad_state state = products_1_to(last + 1);
  for (int i = 1; i <= lines; ++i) add_line(state, last, "linha " + std::to_string(i));
  const report::Document document = draw(layout.drawing, state);

  ASSERT_EQ(document.pages.size(), 2u);
  const report::Page& first = document.pages[0];
  for (int i = 1; i <= lines; ++i) {
    const auto runs = runs_with(first, QString("linha %1").arg(i));
    ASSERT_EQ(runs.size(), 1u) << i;
    EXPECT_EQ(runs[0].x, 3);
    EXPECT_EQ(runs[0].points, 9);
    EXPECT_NEAR(runs[0].y, layout.last_y + 0.6 * i, 1e-9) << i;
  }
  // Makes sure the case is the intended one: 28.8 against a footer at 27 in the listing, 20.2
  // against 20 in the price check.
  EXPECT_GT(runs_with(first, QString("linha %1").arg(lines))[0].y, layout.footer_y)
      << "below the footer's line";
  EXPECT_EQ(first.runs[first.runs.size() - 2].text, layout.continuation);
  EXPECT_EQ(code_run(document.pages[1], last + 1).y, layout.first_y);
}

// Three lines more than fit. Page 1 is closed with the usual continuation footer, and the rest
// starts at first_y under a new header, without the product's own line being printed again.
TEST_P(PageLoop, DescriptionLinesBelowTheSheetGoOnAtTheTopOfTheNextPage) {
  const LayoutCase& layout = GetParam();
  const int last = layout.lines_per_page;
  const int fitting = layout.lines_fitting_below_last;
  dad_state state = products_1_to(last + 1);
  for (int i = 1; i <= fitting + 3; ++i) add_line(state, last, "linha " + std::to_string(i));
  const report::Document document = draw(layout.drawing, state);

  ASSERT_EQ(document.pages.size(), 2u);
  const report::Page& first = document.pages[0];
  EXPECT_NEAR(runs_with(first, QString("linha %1").arg(fitting)).at(0).y,
              layout.last_y + 0.6 * fitting, 1e-9);
  EXPECT_TRUE(runs_with(first, QString("linha %1").arg(fitting + 1)).empty());
  ASSERT_GE(first.runs.size(), 2u);
  expect_footer_run(first.runs[first.runs.size() - 2], layout.continuation, layout.continuation_x);
  expect_footer_run(first.runs.back(), QString::fromUtf8("página   1"), layout.page_number_x);

  const report::Page& second = document.pages[1];
  ASSERT_GE(second.runs.size(), 4u);
  EXPECT_EQ(second.runs[0].text, "Vila Serena");
  EXPECT_EQ(runs_with(second, "NOME DO PRODUTO").size(), 1u);
  for (int i = 1; i <= 3; ++i)
    EXPECT_NEAR(runs_with(second, QString("linha %1").arg(fitting + i)).at(0).y,
                layout.first_y + 0.6 * (i - 1), 1e-9)
        << i;
  EXPECT_TRUE(runs_with(second, QString::number(last)).empty()) << "the product stays on page 1";
  // The distance between two products. The next one follows the third carried line by this much:
  // 6.0 + 1.2 + 0.6 = 7.8 in the listing and 5.0 + 1.2 + 0.5 = 6.7 in the price check.
  const double step = layout.lines_per_page == 32 ? 0.6 : 0.5;
  EXPECT_NEAR(code_run(second, last + 1).y, layout.first_y + 1.2 + step, 1e-9);
  expect_closing_footer(second, QString::fromUtf8("página   2"));
}

// One description longer than a page has to break several times. Collecting the lines over all
// pages shows that none is lost, doubled or out of order, and each page after the first must have
// its headings.
TEST_P(PageLoop, AHundredDescriptionLinesAllStayOnTheSheet) {
  const LayoutCase& layout = GetParam();
  dad_state state = products_1_to(2);
  for (int i = 1; i <= 100; ++i) add_line(state, 1, "linha " + std::to_string(i));
  const report::Document document = draw(layout.drawing, state);

  QStringList printed;
  for (const report::Page& page : document.pages)
    for (const report::TextRun& run : page.runs) {
      EXPECT_LE(run.y, layout.sheet_height - 0.45) << run.text.toStdString();
      if (run.text.startsWith("linha ")) printed << run.text;
    }
  QStringList expected;
  for (int i = 1; i <= 100; ++i) expected << QString("linha %1").arg(i);
  EXPECT_EQ(printed, expected);
  ASSERT_GE(document.pages.size(), 3u);
  for (std::size_t p = 1; p < document.pages.size(); ++p)
    EXPECT_EQ(runs_with(document.pages[p], "NOME DO PRODUTO").size(), 1u) << p;
  // The three fixed blanks match the padding only while the page count has one digit.
  expect_closing_footer(document.pages.back(),
                        QString::fromUtf8("página   %1").arg(document.pages.size()));
}

// Description lines are 0.6 apart in both layouts, but the step from the last of them to the next
// product is the layout's own.
TEST_P(PageLoop, AProductsLinesPushTheNextProductDown) {
  const LayoutCase& layout = GetParam();
  dad_state state = products_1_to(2);
  add_line(state, 1, "primeira");
  add_line(state, 1, "segunda");
  const report::Document document = draw(layout.drawing, state);

  const report::Page& page = document.pages.at(0);
  EXPECT_NEAR(runs_with(page, "primeira").at(0).y, layout.first_y + 0.6, 1e-9);
  EXPECT_NEAR(runs_with(page, "segunda").at(0).y, layout.first_y + 1.2, 1e-9);
  const double step = layout.lines_per_page == 32 ? 0.6 : 0.5;
  EXPECT_NEAR(code_run(page, 2).y, layout.first_y + 1.2 + step, 1e-9);
}

// Lines are matched to products by code, so the mixed table prints grouped under each product, in
// table order within the group. The line for code 9 has no product and appears nowhere.
TEST_P(PageLoop, EachProductPrintsOnlyItsOwnLinesInTableOrder) {
  dad_state state = products_1_to(3);
  add_line(state, 2, "B1");
  add_line(state, 3, "C1");
  add_line(state, 2, "B2");
  add_line(state, 9, "sem produto");
  add_line(state, 2, "B3");
  const report::Document document = draw(GetParam().drawing, state);

  const report::Page& page = document.pages.at(0);
  QStringList order;
  // Picks the description lines by their place and size; the name test leaves out product names
  // that share both.
  for (const report::TextRun& run : page.runs)
    if (run.x == 3 && run.points == 9 && !run.text.startsWith("Produto")) order << run.text;
  EXPECT_EQ(order, (QStringList{"B1", "B2", "B3", "C1"}));
  const double product_2 = code_run(page, 2).y;
  EXPECT_NEAR(runs_with(page, "B3").at(0).y, product_2 + 1.8, 1e-9);
}

// Printing a line does not use it up, so it appears once under each of the two products.
TEST_P(PageLoop, ProductsOfTheSameCodeEachPrintTheLinesOfThatCode) {
  dad_state state;
  add_product(state, product(7));
  add_product(state, product(7));
  add_line(state, 7, "comum");
  const report::Document document = draw(GetParam().drawing, state);
  EXPECT_EQ(runs_with(document.pages.at(0), "comum").size(), 2u);
}

// The tables hold three products and two lines, but the counters say 2 and 1. The entries beyond
// them must be ignored, and atual ends at the counter.
TEST_P(PageLoop, ReadsNoFurtherThanTheCountersSay) {
  dad_state state = products_1_to(3);
  add_line(state, 1, "contada");
  add_line(state, 2, "alem do contador");
  state.total_produtos = 2;
  state.total_desc_rel = 1;
  const report::Document document = draw(GetParam().drawing, state);

  const report::Page& page = document.pages.at(0);
  EXPECT_TRUE(runs_with(page, "3").empty());
  EXPECT_EQ(runs_with(page, "contada").size(), 1u);
  EXPECT_TRUE(runs_with(page, "alem do contador").empty());
  EXPECT_EQ(state.atual, 2);
}

// The opposite case: the counters say 5 while nothing was ever added to the tables. The drawing
// must not trust the counter alone, and atual stays 0 as with no products.
TEST_P(PageLoop, AReleasedTableDrawsNoProductWhateverItsCounterSays) {
  dad_state state;
  state.total_produtos = 5;
  state.total_desc_rel = 5;
  const report::Document document = draw(GetParam().drawing, state);

  ASSERT_EQ(document.pages.size(), 1u);
  expect_closing_footer(document.pages[0], QString::fromUtf8("página   0"));
  EXPECT_EQ(state.atual, 0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PageLoop, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
