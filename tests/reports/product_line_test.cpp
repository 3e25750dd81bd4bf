// What each layout prints on a page: the header from the captions, the column
// headings, the product line with the number form of each column, and what an
// unpriced product leaves out.
#include <gtest/gtest.h>

#include "report_tables.h"

namespace {

// The arrays follow printing order: two captions of their own, then process and type joined by the
// separator.
struct Header {
  double centre_of;  // the sheet width the captions are centred on
  double y[3];
  double points[3];
  const char* separator;
};

// texts[i] stands at x[i], so both lists must be equally long and in printing order.
struct Headings {
  QStringList texts;
  std::vector<double> x;
};

struct Column {
  double x;
  double points;
};

// One layout's expectations. The length of `line` also steers the tests: seven entries mean a
// brand column and a unit price of 2 shown as 2,0000; six mean no brand and 2,00.
struct LayoutCase {
  const char* name;
  Drawing drawing;
  Header header;
  Headings headings;
  double first_y;
  std::vector<Column> line;  // code, name, unit, quantity, unit price, total, [brand]
};

const LayoutCase kLayouts[] = {
    {"ProductListing",
     draw_product_listing,
     {21, {1.0, 1.6, 2.4}, {14, 14, 12}, "   -   "},
     {{QString::fromUtf8("CÓD."), "NOME DO PRODUTO", "UNIDADE", "QUANT.", "VALOR UNIT.",
       "VALOR TOTAL"},
      {1, 3, 10, 14, 16, 18.5}},
     6.0,
     {{1, 9}, {3, 9}, {10, 9}, {14, 9}, {16, 9}, {18.5, 8}}},
    {"PriceCheck",
     draw_price_check,
     {27, {1.0, 1.7, 2.4}, {15, 15, 15}, "      -      "},
     {{QString::fromUtf8("CÓD."), "NOME DO PRODUTO", "UNIDADE", "QUANT.", "VR unit.", "VR total",
       "MARCA"},
      {1, 3, 9, 14, 16.5, 19, 21.5}},
     5.0,
     {{1, 8}, {3, 8}, {9, 8}, {14, 8}, {16.5, 8}, {19, 8}, {21.5, 8}}},
    {"FinalProposal",
     draw_final_proposal,
     {27, {1.0, 1.7, 2.4}, {14, 14, 12}, "   -   "},
     {{QString::fromUtf8("CÓD."), "NOME DO PRODUTO", "UNIDADE", "QUANT.", "VR unit.", "VR total",
       "MARCA"},
      {1, 3, 9, 14, 16.5, 19, 21.5}},
     5.0,
     {{1, 8}, {2.5, 8}, {9, 8}, {14, 8}, {16.5, 8}, {19, 8}, {21.5, 8}}},
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

// A caption starts at (sheet width - text width) / 2: on the sheet of 21, a text 5 wide would
// start at 8.
TEST_P(Layout, HeaderCentresTheCaptionsWithProcessAndTypeOnOneLine) {
  const LayoutCase& layout = GetParam();
  dad_state state = products_1_to(1);
  const QString titles[3] = {
      "Vila Serena", "Comercial Aurora Ltda",
      QString("0042/26") + layout.header.separator + QString::fromUtf8("Pregão presencial")};
  // Widths can be measured only while the report runs, so the callback stores them for the checks
  // below. It draws first, because measured_width changes the sender's font and must not influence
  // the layout.
  double widths[3] = {};
  const report::Document document =
      record_report([&](report::ReportSystem& system, report::Report& sender) {
        layout.drawing(system, sender, state, sample_captions());
        for (int i = 0; i < 3; ++i)
          widths[i] = measured_width(sender, titles[i], "Arial", layout.header.points[i]);
      });

  const report::Page& page = document.pages.at(0);
  ASSERT_GE(page.runs.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const report::TextRun& run = page.runs[static_cast<std::size_t>(i)];
    EXPECT_EQ(run.text, titles[i]);
    EXPECT_EQ(run.face, "Arial");
    EXPECT_EQ(run.y, layout.header.y[i]);
    EXPECT_EQ(run.points, layout.header.points[i]);
    EXPECT_DOUBLE_EQ(run.x, (layout.header.centre_of - widths[i]) / 2) << i;
  }
}

// The centring is not clamped: a text wider than the sheet gives a negative x, and the run still
// holds the whole text.
TEST_P(Layout, HeaderCaptionsWiderThanTheSheetStartLeftOfItsEdge) {
  dad_state state = products_1_to(1);
  HeaderCaptions captions = sample_captions();
  captions.cidade = std::string(60, 'W');
  const report::Document document = draw(GetParam().drawing, state, captions);
  const report::TextRun& run = document.pages.at(0).runs.at(0);
  EXPECT_EQ(run.text, QString(60, 'W'));
  EXPECT_LT(run.x, 0);
}

TEST_P(Layout, ColumnHeadingsAtSizeTenOnBaselineFour) {
  const LayoutCase& layout = GetParam();
  dad_state state = products_1_to(1);
  const report::Document document = draw(layout.drawing, state);

  const report::Page& page = document.pages.at(0);
  EXPECT_EQ(texts_at(page, 4.0), layout.headings.texts);
  // Counts only the runs on the heading baseline; with one heading too many, at() throws instead
  // of reading past the list.
  std::size_t i = 0;
  for (const report::TextRun& run : page.runs) {
    if (run.y != 4.0) continue;
    EXPECT_EQ(run.points, 10);
    EXPECT_EQ(run.x, layout.headings.x.at(i++)) << run.text.toStdString();
  }
}

TEST_P(Layout, APricedProductLineFillsEveryColumn) {
  const LayoutCase& layout = GetParam();
  dad_state state;
  TProduto p = product(4711, 3, 2, "Marca Boa");
  // The literal is split because a hex escape takes in every hex digit that follows: unsplit, the
  // f of "fica" would become part of \xE1.
  p.nome =
      "Caneta esferogr\xE1"
      "fica azul";
  p.unidade = "Caixa com 50";
  add_product(state, p);
  const report::Document document = draw(layout.drawing, state);

  const report::Page& page = document.pages.at(0);
  QStringList expected = {"4711", QString::fromUtf8("Caneta esferográfica azul"), "Caixa com 50",
                          "3"};
  expected << (layout.line.size() == 7 ? "2,0000" : "2,00") << "6,00";
  if (layout.line.size() == 7) expected << "Marca Boa";
  EXPECT_EQ(texts_at(page, layout.first_y), expected);
  std::size_t i = 0;
  for (const report::TextRun& run : page.runs) {
    if (run.y != layout.first_y) continue;
    EXPECT_EQ(run.x, layout.line.at(i).x) << run.text.toStdString();
    EXPECT_EQ(run.points, layout.line.at(i).points) << run.text.toStdString();
    ++i;
  }
  // Drawing also writes to the state it is given: 3 x 2 = 6 stays in valor_total_item.
  EXPECT_EQ(state.valor_total_item, 6);
}

// Thirty W's must arrive as one run; a name clipped or wrapped at the column's end would leave no
// run equal to the full text.
TEST_P(Layout, ANameReachingTheNextColumnPrintsWhole) {
  dad_state state;
  TProduto p = product(1, 2.5, 1);
  p.nome = std::string(30, 'W');
  add_product(state, p);
  const report::Document document = draw(GetParam().drawing, state);
  EXPECT_EQ(runs_with(document.pages.at(0), QString(30, 'W')).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Layout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// The number form of each column, row by row: quantity, unit price and line
// total as the listing, the price check and the final proposal print them.
struct Forms {
  const char* name;
  double quantidade;
  double valor_unitario;
  const char* quantity;
  const char* listing_price;
  const char* check_price;
  const char* total;
};

const Forms kForms[] = {
    {"TotalIsCutNotRounded", 3, 0.3333, "3", "0,3333", "0,3333", "0,99"},
    {"ThousandIsGrouped", 1000, 1, "1.000", "1,00", "1,0000", "1.000,00"},
    {"HalfUnitKeepsOneDecimal", 2.5, 12.5, "2,5", "12,50", "12,5000", "31,25"},
    {"EighthKeepsThreeDecimals", 0.125, 8, "0,125", "8,00", "8,0000", "1,00"},
    {"QuantityRoundsAtTheThirdDecimal", 2.0005, 10, "2,001", "10,00", "10,0000", "20,00"},
    {"PriceKeepsUpToFourDecimals", 1, 1234.56789, "1", "1.234,5679", "1.234,5679", "1.234,56"},
};

class NumberForms : public ::testing::TestWithParam<Forms> {
 protected:
  // Finds the product's baseline through its code "1", then drops code, name and unit with mid(3),
  // leaving quantity, price, total and any brand. A quantity of 1 prints the same text, but on the
  // same baseline, so the first match serves. If no code was printed, the empty list fails the
  // comparison without indexing.
  static QStringList line_of(Drawing drawing) {
    dad_state state;
    add_product(state, product(1, GetParam().quantidade, GetParam().valor_unitario));
    const report::Document document = draw(drawing, state);
    const report::Page& page = document.pages.at(0);
    const auto code = runs_with(page, "1");
    return code.empty() ? QStringList{} : texts_at(page, code[0].y).mid(3);
  }
};

TEST_P(NumberForms, InTheListing) {
  const Forms& f = GetParam();
  EXPECT_EQ(line_of(draw_product_listing), (QStringList{f.quantity, f.listing_price, f.total}));
}

TEST_P(NumberForms, InThePriceCheck) {
  const Forms& f = GetParam();
  // The empty last text is the brand: product() leaves marca empty by default, and a priced line
  // still prints a run for it.
  EXPECT_EQ(line_of(draw_price_check), (QStringList{f.quantity, f.check_price, f.total, ""}));
}

TEST_P(NumberForms, InTheFinalProposal) {
  const Forms& f = GetParam();
  EXPECT_EQ(line_of(draw_final_proposal), (QStringList{f.quantity, f.check_price, f.total, ""}));
}

INSTANTIATE_TEST_SUITE_P(Columns, NumberForms, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

// Products without a price: the listing prints 0,00 twice, the price check
// leaves price, total and the stored brand out.
TEST(UnpricedProducts, TheListingShowsZeroPriceAndTotal) {
  dad_state state;
  add_product(state, product(1, 2.5, 0, "Guardada"));
  const report::Document document = draw(draw_product_listing, state);
  EXPECT_EQ(texts_at(document.pages.at(0), 6.0),
            (QStringList{"1", "Produto 1", "Unidade", "2,5", "0,00", "0,00"}));
}

// A price of 0 and a negative one both count as unpriced; 0.5 is enough to fill the remaining
// columns.
TEST(UnpricedProducts, ThePriceCheckShowsOnlyCodeNameUnitAndQuantity) {
  dad_state state;
  add_product(state, product(1, 2.5, 0, "Guardada"));
  add_product(state, product(2, 2.5, -4, "Negativa"));
  add_product(state, product(3, 2, 0.5, "Cotada"));
  add_line(state, 1, "linha do primeiro");
  const report::Document document = draw(draw_price_check, state);

  const report::Page& page = document.pages.at(0);
  EXPECT_EQ(texts_at(page, 5.0), (QStringList{"1", "Produto 1", "Unidade", "2,5"}));
  EXPECT_EQ(runs_with(page, "linha do primeiro").size(), 1u);
  // The description line takes up room: product 2 stands 1.1 below product 1, which has one, while
  // product 3 stands only 0.5 below product 2, which has none.
  EXPECT_EQ(texts_at(page, 6.1), (QStringList{"2", "Produto 2", "Unidade", "2,5"}));
  EXPECT_EQ(texts_at(page, 6.6),
            (QStringList{"3", "Produto 3", "Unidade", "2", "0,5000", "1,00", "Cotada"}));
  EXPECT_TRUE(runs_with(page, "Guardada").empty());
  // This is 2 x 0.5 from the priced product; the negative price's 2.5 x -4 = -10 leaves no trace.
  EXPECT_EQ(state.valor_total_item, 1);
}

}  // namespace
