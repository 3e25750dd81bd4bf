// The entry screen's texts and the readings of its price field.
#include "data/entry_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TProduto priced(double quantidade, double valor_unitario) {
  TProduto p;
  p.quantidade = quantidade;
  p.valor_unitario = valor_unitario;
  return p;
}

TEST(EntryForms, PriceKeepsItsLeadingBlanks) {
  const struct {
    double price;
    const char* form;
  } rows[] = {{12.5, "  12,5000"}, {1234.5, "1234,5000"}, {0, "   0,0000"},
              {125, " 125,0000"},  {0.3333, "   0,3333"}, {123456.78, "123456,7800"}};
  for (const auto& row : rows) EXPECT_EQ(price_form(row.price), row.form) << row.price;
}

TEST(EntryForms, QuantityHasTwoDecimalsAndNoBlanks) {
  EXPECT_EQ(quantity_form(10), "10,00");
  EXPECT_EQ(quantity_form(2.5), "2,50");
  EXPECT_EQ(quantity_form(1500.125), "1500,13");
}

TEST(EntryForms, LineTotalsAreCutNotRounded) {
  const struct {
    double quantidade, price;
    const char* shown;
  } rows[] = {{10, 12.5, "125,00"},      {3, 1234.5, "3.703,50"},
              {3, 0.3333, "0,99"},       {1, 0, "0,00"},
              {0.001, 2999.99, "3,00"},  // rounded by the pattern at its fourth decimal
              {1, 1234.5678, "1.234,56"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.shown);
    EXPECT_EQ(line_total_form(priced(row.quantidade, row.price)), row.shown);
    EXPECT_EQ(typed_line_total_form(priced(row.quantidade, row.price)), row.shown);
  }
}

TEST(EntryForms, TheTypedLineTotalKeepsTwentyCharactersBeforeTheCut) {
  // Below 10^13 both forms agree; from there the typed one is shorter, and
  // from 10^15 its 20 characters hold no comma and only two of them remain.
  EXPECT_EQ(line_total_form(priced(1, 9999999999999.0)), "9.999.999.999.999,00");
  EXPECT_EQ(typed_line_total_form(priced(1, 9999999999999.0)), "9.999.999.999.999,00");
  EXPECT_EQ(line_total_form(priced(1, 1e13)), "10.000.000.000.000,00");
  EXPECT_EQ(typed_line_total_form(priced(1, 1e13)), "10.000.000.000.000,0");
  EXPECT_EQ(typed_line_total_form(priced(1, 1e15)), "1.");
  EXPECT_EQ(typed_line_total_form(priced(1000, 1e18)), "1.");
}

TDescricao line(std::int32_t codigo, const std::string& texto) {
  TDescricao d;
  d.codigo = codigo;
  d.texto = texto;
  return d;
}

TEST(EntryForms, DescriptionTextJoinsTheLinesOfOneCode) {
  const std::vector<TDescricao> lines = {line(7, "CORPO TRANSPARENTE   "),
                                         line(8, "OUTRO PRODUTO"),
                                         line(7, "  PONTA 1,0 MM"),
                                         line(7, "     "),
                                         line(9, "MAIS UM"),
                                         line(7, "\xC1GUA")};
  EXPECT_EQ(description_text(lines, 6, 7), " CORPO TRANSPARENTE   PONTA 1,0 MM  \xC1GUA");
  EXPECT_EQ(description_text(lines, 6, 8), " OUTRO PRODUTO");
  EXPECT_EQ(description_text(lines, 6, 5), "");
  // A counter beyond the table, as after a release, reads no further than it.
  EXPECT_EQ(description_text(lines, 99, 9), " MAIS UM");
  EXPECT_EQ(description_text(lines, 2, 7), " CORPO TRANSPARENTE");
  EXPECT_EQ(description_text({}, 3, 7), "");
}

TEST(EntryForms, ManyDescriptionLinesAllShow) {
  std::vector<TDescricao> lines;
  for (int i = 0; i < 500; ++i) lines.push_back(line(3, "L" + std::to_string(i)));
  const std::string text = description_text(lines, 500, 3);
  EXPECT_EQ(text.rfind(" L0 L1 ", 0), 0u);
  EXPECT_NE(text.find(" L499"), std::string::npos);
}

TEST(EntryForms, ThePriceFieldReadsAsTheReadingOfReals) {
  const struct {
    const char* text;
    double price;
  } rows[] = {
      {"12,5", 12.5},
      {"12.5", 12.5},
      {",5", 0.5},
      {"12,", 12},
      {"", 0},
      {" ", 0},
      {"  12,5000", 12.5},
      {"1234,5000", 1234.5},
      {"12,5,", 125},  // a second separator: the digits before it as one number
      {"12.5.", 125},
      {"1.234,", 1234},  // a thousands point reads the same way
      {"abc", 0},
      {"-5", -5},
      {"123456789012345678901", 12345678901234567890.0},  // the first 20 characters
      // The display's own blank never changes the price: typed in front of an
      // unpriced product's blank, 12,5 stays 12.5.
      {"12,5 ", 12.5},
      {" 12,5", 12.5},
      {"1 2,5", 12.5},
  };
  for (const auto& row : rows) EXPECT_DOUBLE_EQ(read_price_text(row.text), row.price) << row.text;
}

TEST(EntryForms, FourDecimalsFillThePrice) {
  const struct {
    const char* text;
    bool full;
  } rows[] = {{"12,5000", true}, {"12,500", false}, {"12", false},      {"", false},
              {",1234", true},   {"1.234", false},  {"1.234,", true},   {"12,5,1", false},
              {"1,2,34", true},  {"1.2,345", true}, {"  12,5000", true}};
  for (const auto& row : rows) EXPECT_EQ(decimals_full(row.text), row.full) << row.text;
}

}  // namespace
