// The final proposal document on the recorded pages: where the product loop
// breaks, the three footers, the total, the validation code, the closing texts
// and the pages begun after the loop.
#include <gtest/gtest.h>

#include <vector>

#include "report_tables.h"

namespace {

// What a run shows; x is not compared for centred texts (kCentred).
struct Run {
  QString text;
  double x;
  double y;
  double points;
};
// The real positions expected here are all 1 or more, so -1 cannot be mistaken for one.
constexpr double kCentred = -1;

const QString kValidity = "Validade da proposta 60 dias.";
const QString kTotalCaption = "Valor total da proposta: R$ ";
const QString kUnderline = QString(22, '_');
const QString kCaption = QString::fromUtf8("Código de validação");

// The number is padded on the left to three characters, so page 1 reads "página   1" with three
// blanks.
QString pagina(int n) { return QString::fromUtf8("página %1").arg(n, 3); }

// Priced products with the codes 1 to `count`, at quantity 1 and price 1.
dad_state priced_1_to(int count) {
  // The proposal total and the validation sum stay unset here. A test that needs them sets them
  // afterwards; the others expect "0,00" and "0".
  dad_state state;
  for (int codigo = 1; codigo <= count; ++codigo) add_product(state, product(codigo, 1, 1));
  return state;
}

report::Document draw_proposal(dad_state& state) { return draw(draw_final_proposal, state); }

// The last runs of a page, compared with `expected` in order.
void expect_page_ends_with(const report::Page& page, const std::vector<Run>& expected) {
  // Guards the unsigned subtraction below, which would wrap on a page with too few runs. A failed
  // ASSERT leaves only this helper, so the calling test goes on.
  ASSERT_GE(page.runs.size(), expected.size());
  const std::size_t first = page.runs.size() - expected.size();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const report::TextRun& run = page.runs[first + i];
    const Run& want = expected[i];
    EXPECT_EQ(run.text, want.text) << i;
    if (want.x != kCentred) {
      EXPECT_EQ(run.x, want.x) << want.text.toStdString();
    }
    // Heights are sums of steps such as 0.6 that have no exact binary form, hence the tolerance;
    // the x positions are compared exactly.
    EXPECT_NEAR(run.y, want.y, 1e-9) << want.text.toStdString();
    EXPECT_EQ(run.points, want.points) << want.text.toStdString();
  }
}

// The end of the last page: total at `total_y`, validation code at `code_y`.
std::vector<Run> ending(const QString& amount, const QString& code, double total_y, double code_y,
                        int page) {
  // The order is the drawing order, not the order down the page: the underline follows the code at
  // the same height, and the caption comes 0.6 lower. The validity line and page number stay at 19
  // and 20 wherever the total falls.
  return {{kTotalCaption, 8, total_y, 13},
          {amount, 14, total_y, 13},
          {code, kCentred, code_y, 14},
          {kUnderline, kCentred, code_y, 10},
          {kCaption, kCentred, code_y + 0.6, 10},
          {kValidity, 1, 19, 10},
          {pagina(page), 25, 20, 8}};
}

// The page header of a page begun after the product loop: city in 16, no headings.
void expect_late_page_header(const report::Page& page) {
  // Stops before the fixed indexes below can run past the end. The 16 point city tells this header
  // from that of a page begun inside the loop, where it is 14.
  ASSERT_GE(page.runs.size(), 3u);
  EXPECT_EQ(page.runs[0].text, "Vila Serena");
  EXPECT_EQ(page.runs[0].points, 16);
  EXPECT_EQ(page.runs[1].points, 14);
  EXPECT_EQ(page.runs[2].points, 12);
  EXPECT_EQ(page.runs[2].text, QString::fromUtf8("0042/26   -   Pregão presencial"));
  EXPECT_TRUE(texts_at(page, 4.0).isEmpty()) << "no column headings";
}

// A product without description lines takes 2 units, so the product at 5.0 puts the total at 7.0,
// and the code follows 2 lower at 9.0. The sum 11779.5 gives the code 11779, without its fraction.
TEST(FinalProposal, OnePricedProductFillsOnePage) {
  dad_state state;
  add_product(state, product(4711, 3, 2.5, "MARCA"));
  state.valor_total_proposta = 7.5;
  state.soma_validacao = 11779.5;
  // The widths are taken inside the callback because the report that measures them is only at hand
  // there; the positions are checked once the document is complete.
  double code_width = 0;
  double caption_width = 0;
  const report::Document document =
      record_report([&](report::ReportSystem& system, report::Report& sender) {
        draw_final_proposal(system, sender, state, sample_captions());
        code_width = measured_width(sender, "11779", "Arial", 14);
        caption_width = measured_width(sender, kCaption, "Arial", 10);
      });

  ASSERT_EQ(document.pages.size(), 1u);
  const report::Page& page = document.pages[0];
  EXPECT_EQ(page.runs.at(0).points, 14) << "the city on a page of the loop";
  EXPECT_EQ(texts_at(page, 4.0),
            (QStringList{QString::fromUtf8("CÓD."), "NOME DO PRODUTO", "UNIDADE", "QUANT.",
                         "VR unit.", "VR total", "MARCA"}));
  EXPECT_EQ(texts_at(page, 5.0),
            (QStringList{"4711", "Produto 4711", "Unidade", "3", "2,5000", "7,50", "MARCA"}));
  expect_page_ends_with(page, ending("7,50", "11779", 7.0, 9.0, 1));
  // Centred texts have their middle at 13.5, half of the width 27, so the left edge depends on the
  // measured width.
  EXPECT_DOUBLE_EQ(runs_with(page, "11779").at(0).x, (27 - code_width) / 2);
  EXPECT_DOUBLE_EQ(runs_with(page, kCaption).at(0).x, (27 - caption_width) / 2);
  EXPECT_EQ(state.codigo_validacao.str(), "11779");
  EXPECT_EQ(state.valor_total_item, 7.5);
  EXPECT_EQ(state.atual, 1);
}

// The line total comes from the full price and is then cut: 1500.25 * 1234.56789 is
// 1852160.4769..., printed as 1.852.160,47. Rounding would give ,48, and using the printed price
// 1.234,5679 would give ,49.
TEST(FinalProposal, ProductLinePlacesAndForms) {
  dad_state state;
  TProduto p = product(12, 1500.25, 1234.56789, "ALFA");
  p.nome = std::string(30, 'N');
  add_product(state, p);
  const report::Document document = draw_proposal(state);

  const report::Page& page = document.pages.at(0);
  const std::vector<double> x = {1, 2.5, 9, 14, 16.5, 19, 21.5};
  std::size_t i = 0;
  // Walks the seven columns of the product line in drawing order. An eighth run at this height
  // would make x.at throw instead of passing unseen.
  for (const report::TextRun& run : page.runs) {
    if (run.y != 5.0) continue;
    EXPECT_EQ(run.x, x.at(i++)) << run.text.toStdString();
    EXPECT_EQ(run.points, 8) << run.text.toStdString();
  }
  EXPECT_EQ(texts_at(page, 5.0), (QStringList{"12", QString(30, 'N'), "Unidade", "1.500,25",
                                              "1.234,5679", "1.852.160,47", "ALFA"}));
}

// Seven products stand at 5, 7 and so on to 17, which leaves 19 for the total. That still fits,
// but the code 2 lower does not, so the page closes with the "continua  5" footer and the code
// opens page 2 at 5.
TEST(FinalProposal, SevenProductsFillPageOneAndTheCodeGoesOverleaf) {
  dad_state state = priced_1_to(7);
  state.valor_total_proposta = 7;
  state.soma_validacao = 0.5;
  const report::Document document = draw_proposal(state);

  ASSERT_EQ(document.pages.size(), 2u);
  const report::Page& first = document.pages[0];
  for (int codigo = 1; codigo <= 7; ++codigo)
    EXPECT_EQ(runs_with(first, QString::number(codigo)).at(0).y, 3.0 + 2 * codigo);
  expect_page_ends_with(first, {{kTotalCaption, 8, 19, 13},
                                {"7,00", 14, 19, 13},
                                {"=====     continua  5    =====", 15, 20, 8},
                                {pagina(1), 25, 20, 8}});
  EXPECT_TRUE(runs_with(first, kValidity).empty());

  const report::Page& second = document.pages[1];
  expect_late_page_header(second);
  // Three header runs and five closing ones: the total is not repeated and there are no column
  // headings.
  ASSERT_EQ(second.runs.size(), 3u + 5u);
  expect_page_ends_with(second, {{"0", kCentred, 5, 14},
                                 {kUnderline, kCentred, 5, 10},
                                 {kCaption, kCentred, 5.6, 10},
                                 {kValidity, 1, 19, 10},
                                 {pagina(2), 25, 20, 8}});
}

// The eighth product would stand at 19, so the loop breaks the page before drawing it. This footer
// lies at 19, while the footers drawn after the loop lie at 20. Page 2 begins inside the loop and
// therefore has column headings and the 14 point city.
TEST(FinalProposal, TheEighthProductOpensPageTwoAfterTheLoopsFooter) {
  dad_state state = priced_1_to(8);
  state.valor_total_proposta = 8;
  state.soma_validacao = 36;
  const report::Document document = draw_proposal(state);

  ASSERT_EQ(document.pages.size(), 2u);
  const report::Page& first = document.pages[0];
  expect_page_ends_with(first, {{"7", 1, 17, 8},
                                {"Produto 7", 2.5, 17, 8},
                                {"Unidade", 9, 17, 8},
                                {"1", 14, 17, 8},
                                {"1,0000", 16.5, 17, 8},
                                {"1,00", 19, 17, 8},
                                {"", 21.5, 17, 8},
                                {"=====     continua      =====", 15, 19, 8},
                                {pagina(1), 25, 19, 8}});

  const report::Page& second = document.pages[1];
  EXPECT_EQ(second.runs.at(0).points, 14);
  EXPECT_EQ(runs_with(second, "NOME DO PRODUTO").size(), 1u);
  EXPECT_EQ(runs_with(second, "8").at(0).y, 5.0);
  expect_page_ends_with(second, ending("8,00", "36", 7.0, 9.0, 2));
}

// The three lines under product 7 stand at 18.1, 18.7 and 19.3, so the loop ends too low for the
// total. The total, code and closing texts then all move to page 2, with the total at 6 rather
// than at the 5 where a product would start.
TEST(FinalProposal, ALoopEndingBelowNineteenSendsTheTotalOverleaf) {
  dad_state state = priced_1_to(7);
  for (const char* texto : {"primeira", "segunda", "terceira"}) add_line(state, 7, texto);
  state.valor_total_proposta = 7;
  state.soma_validacao = 100;
  const report::Document document = draw_proposal(state);

  ASSERT_EQ(document.pages.size(), 2u);
  const report::Page& first = document.pages[0];
  EXPECT_NEAR(runs_with(first, "terceira").at(0).y, 19.3, 1e-9);
  // The validity line is printed on this page too, in 8 points; the one on the last page has 10.
  expect_page_ends_with(first, {{kValidity, 1, 19, 8},
                                {"=====     continua 4     =====", 15, 20, 8},
                                {pagina(1), 25, 20, 8}});
  EXPECT_TRUE(runs_with(first, kTotalCaption).empty());

  const report::Page& second = document.pages[1];
  expect_late_page_header(second);
  ASSERT_EQ(second.runs.size(), 3u + 7u);
  expect_page_ends_with(second, ending("7,00", "100", 6.0, 8.0, 2));
}

// Prices 0 and -1 both count as unpriced, and the description lines of such a product vanish with
// it. Product 4 therefore takes the place at 7.0 right after product 1. The amount is read from
// the state and not summed while drawing: two products of 1,00 are printed, yet the total is
// "0,00".
TEST(FinalProposal, UnpricedProductsLeaveNoTrace) {
  dad_state state;
  add_product(state, product(1, 1, 1));
  add_product(state, product(2, 1, 0, "GUARDADA"));
  add_product(state, product(3, 1, -1));
  add_product(state, product(4, 1, 1));
  add_line(state, 2, "linha do nao cotado");
  const report::Document document = draw_proposal(state);

  ASSERT_EQ(document.pages.size(), 1u);
  const report::Page& page = document.pages[0];
  EXPECT_EQ(texts_at(page, 7.0).value(0), "4") << "no gap where the unpriced ones stand";
  for (const char* absent : {"2", "3", "Produto 2", "GUARDADA", "linha do nao cotado"})
    EXPECT_TRUE(runs_with(page, absent).empty()) << absent;
  expect_page_ends_with(page, ending("0,00", "0", 9.0, 11.0, 1));
}

// The page break is decided before the price is looked at. Product 8 is reached at height 19, so
// page 2 begins with headings although nothing of the product is printed, and the total takes the
// first product place at 5.0.
TEST(FinalProposal, AnUnpricedProductStillBreaksThePageAndTheTotalFollowsOnIt) {
  dad_state state = priced_1_to(7);
  add_product(state, product(8, 1, 0));
  state.valor_total_proposta = 7;
  state.soma_validacao = 5;
  const report::Document document = draw_proposal(state);

  ASSERT_EQ(document.pages.size(), 2u);
  expect_page_ends_with(document.pages[0],
                        {{"=====     continua      =====", 15, 19, 8}, {pagina(1), 25, 19, 8}});
  const report::Page& second = document.pages[1];
  EXPECT_EQ(runs_with(second, "NOME DO PRODUTO").size(), 1u);
  EXPECT_TRUE(runs_with(second, "8").empty());
  expect_page_ends_with(second, ending("7,00", "5", 5.0, 7.0, 2));
  EXPECT_EQ(state.atual, 8);
}

// A line total is first rounded to four decimals and then cut to two: 0.001 * 2999.99 is 2.99999,
// which becomes 3.0000 and prints 3,00. The proposal total 1234.5678 prints as 1.234,56, where
// rounding would give ,57.
TEST(FinalProposal, LineTotalsAndTheTotalAreCutNotRounded) {
  dad_state state;
  add_product(state, product(1, 0.001, 2999.99));
  add_product(state, product(2, 3, 2.5));
  state.valor_total_proposta = 1234.5678;
  const report::Document document = draw_proposal(state);

  const report::Page& page = document.pages.at(0);
  EXPECT_EQ(texts_at(page, 5.0).value(5), "3,00") << "2,99999 rounds at the fourth decimal";
  EXPECT_EQ(texts_at(page, 7.0).value(5), "7,50");
  EXPECT_EQ(texts_at(page, 9.0), (QStringList{kTotalCaption, "1.234,56"}));

  // The same state is drawn a second time, so a run must not depend on what the one before left in
  // it.
  state.valor_total_proposta = 1234.5;
  EXPECT_EQ(texts_at(draw_proposal(state).pages.at(0), 9.0),
            (QStringList{kTotalCaption, "1.234,50"}));
}

struct CodeCase {
  const char* name;
  double soma_validacao;
  const char* code;
};

class ValidationCode : public ::testing::TestWithParam<CodeCase> {};

// The limit lies between 19 and 20 characters, with the sign counted: 9.99e18 has 19 digits and is
// kept, while 1e19 has 20 and -1e18 has 19 and a sign, so both have no code. 9.99e18 is also above
// the largest signed 64-bit integer, so a conversion through one could not give its digits.
// Without a code the run is still drawn, with no text, and the underline and caption stay.
TEST_P(ValidationCode, IsTheIntegerPartWithinTwentyCharacters) {
  dad_state state = priced_1_to(1);
  state.soma_validacao = GetParam().soma_validacao;
  const report::Document document = draw_proposal(state);

  EXPECT_EQ(state.codigo_validacao.str(), GetParam().code);
  expect_page_ends_with(document.pages.at(0), ending("0,00", GetParam().code, 7.0, 9.0, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Sums, ValidationCode,
    ::testing::Values(CodeCase{"Millions", 1234567.89, "1234567"}, CodeCase{"BelowOne", 0.5, "0"},
                      CodeCase{"NineteenDigits", 9.99e18, "9990000000000000000"},
                      CodeCase{"TenToTheNineteenHasNoCode", 1e19, ""},
                      CodeCase{"BeyondHasNoCode", 1e25, ""},
                      CodeCase{"NegativeKeepsItsSign", -5.5, "-5"},
                      CodeCase{"NegativeOfNineteenDigitsHasNoCode", -1e18, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FinalProposal, DescriptionLinesFollowTheirProductOverTheFooterButNotOffTheSheet) {
  dad_state state = priced_1_to(7);
  for (int i = 1; i <= 8; ++i) add_line(state, 7, "linha " + std::to_string(i));
  const report::Document document = draw_proposal(state);

  ASSERT_EQ(document.pages.size(), 2u);
  const report::Page& first = document.pages[0];
  for (int i = 1; i <= 5; ++i) {
    const auto runs = runs_with(first, QString("linha %1").arg(i));
    ASSERT_EQ(runs.size(), 1u) << i;
    EXPECT_NEAR(runs[0].y, 17.5 + 0.6 * i, 1e-9) << i;
    EXPECT_EQ(runs[0].x, 3);
    EXPECT_EQ(runs[0].points, 9);
  }
  expect_page_ends_with(first, {{"linha 5", 3, 20.5, 9},
                                {"=====     continua      =====", 15, 19, 8},
                                {pagina(1), 25, 19, 8}});

  const report::Page& second = document.pages[1];
  EXPECT_EQ(second.runs.at(0).points, 14);
  EXPECT_EQ(runs_with(second, "NOME DO PRODUTO").size(), 1u);
  EXPECT_TRUE(runs_with(second, "7").empty()) << "the product stays on page 1";
  // The lines left over start at 5.0, where a product would, and end at 6.2. The total follows 1.5
  // below the last of them, at 7.7.
  for (int i = 6; i <= 8; ++i)
    EXPECT_NEAR(runs_with(second, QString("linha %1").arg(i)).at(0).y, 5.0 + 0.6 * (i - 6), 1e-9);
  expect_page_ends_with(second, ending("0,00", "0", 7.7, 9.7, 2));
}

TEST(FinalProposal, AHundredDescriptionLinesAllStayOnTheSheet) {
  dad_state state = priced_1_to(2);
  for (int i = 1; i <= 100; ++i) add_line(state, 1, "linha " + std::to_string(i));
  const report::Document document = draw_proposal(state);

  QStringList printed;
  for (const report::Page& page : document.pages)
    for (const report::TextRun& run : page.runs) {
      // Holds for every run, not only the description lines. The limit is 20.55, so a line at 20.5
      // still passes.
      EXPECT_LE(run.y, 21.0 - 0.45) << run.text.toStdString();
      if (run.text.startsWith("linha ")) printed << run.text;
    }
  QStringList expected;
  for (int i = 1; i <= 100; ++i) expected << QString("linha %1").arg(i);
  EXPECT_EQ(printed, expected);
  ASSERT_GE(document.pages.size(), 4u);
  // Product 2 has to wait until all the lines of product 1 are out, so its code stands on the last
  // page.
  EXPECT_EQ(runs_with(document.pages.back(), "2").size(), 1u);
  EXPECT_EQ(
      runs_with(document.pages.back(), pagina(static_cast<int>(document.pages.size()))).size(), 1u);
}

}  // namespace
