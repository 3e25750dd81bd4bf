/*
 * Checks both directions of a product's text line: product_line must turn a TProduto into the
 * exact line, and read_product_line must fill a TProduto from one. A line holds seven fields
 * parted by commas: code, a 1, name, unit, quantity, brand and price. Each direction has its own
 * table of rows and one parameterized test, and a last test looks at the error position the reader
 * hands back. Some rows mirror each other across the tables, so a change of format touches both.
 */
#include "data/products_file.h"

#include <gtest/gtest.h>

#include <string>

#include "data/in_diskette.h"

namespace {

struct WrittenLine {
  // Becomes part of the test's name, so it must be unique in its table and hold only letters,
  // digits and underscores.
  const char* row;
  TProduto produto;
  std::string linha;
};

class ProductLineWriting : public ::testing::TestWithParam<WrittenLine> {};

TEST_P(ProductLineWriting, GivesTheLine) {
  EXPECT_EQ(product_line(GetParam().produto), GetParam().linha);
}

// Line ends must be gone before the blanks are trimmed: " A \r" gives "A", while trimming first
// would leave "A ". Halves round up, 0.0125 to 0.013. Quoting starts only when some text holds a
// comma; in such a line a text opening with a quote is quoted too, its own quotes doubled, or it
// would read as a quoted field.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProductLineWriting,
    ::testing::Values(
        WrittenLine{"unpriced_product", produto(17, "CANETA AZUL", "CAIXA", 12.5, "", 0),
                    "17,1,CANETA AZUL,CAIXA,12.500,,0.0000"},
        WrittenLine{"priced_product", produto(17, "CANETA AZUL", "CAIXA", 12.5, "ALFA", 1.25),
                    "17,1,CANETA AZUL,CAIXA,12.500,ALFA,1.2500"},
        WrittenLine{"name_and_unit_lose_outer_blanks_brand_keeps_them",
                    produto(1, "  LAPIS  ", " CX ", 1, " ALFA ", 0),
                    "1,1,LAPIS,CX,1.000, ALFA ,0.0000"},
        WrittenLine{"quantity_to_three_and_price_to_four_decimals_half_up",
                    produto(2, "A", "B", 0.0125, "", 0.12345), "2,1,A,B,0.013,,0.1235"},
        WrittenLine{"negative_code", produto(-5, "A", "B", 0, "", 0), "-5,1,A,B,0.000,,0.0000"},
        WrittenLine{"quantity_wider_than_its_width_is_not_cut",
                    produto(3, "A", "B", 123456789.5, "", 0), "3,1,A,B,123456789.500,,0.0000"},
        WrittenLine{"quotes_without_a_comma_stay_as_typed",
                    produto(4, "\"A", "B\"", 1, "\"ALFA\"", 0),
                    "4,1,\"A,B\",1.000,\"ALFA\",0.0000"},
        WrittenLine{"a_comma_in_the_unit_quotes_it",
                    produto(5, "FIO", "METRO, LINEAR", 1, "BETA", 0),
                    "5,1,FIO,\"METRO, LINEAR\",1.000,BETA,0.0000"},
        WrittenLine{"a_comma_in_the_brand_quotes_it", produto(6, "FIO", "ROLO", 1, " A,B ", 2),
                    "6,1,FIO,ROLO,1.000,\" A,B \",2.0000"},
        WrittenLine{"in_a_quoted_line_a_text_opening_with_a_quote_is_quoted_too",
                    produto(7, "\"X\"", "A,B", 1, "\"", 0),
                    "7,1,\"\"\"X\"\"\",\"A,B\",1.000,\"\"\"\",0.0000"},
        WrittenLine{"cr_and_lf_are_left_out", produto(8, "A\rB", "C\nD", 1, "E\r\nF", 0),
                    "8,1,AB,CD,1.000,EF,0.0000"},
        WrittenLine{"blanks_beside_a_line_end_are_trimmed_too",
                    produto(9, " A \r", "\n B ", 1, " C \r", 0), "9,1,A,B,1.000, C ,0.0000"}),
    [](const auto& info) { return std::string(info.param.row); });

struct ReadLine {
  const char* row;
  std::string linha;
  TProduto produto;
};

class ProductLineReading : public ::testing::TestWithParam<ReadLine> {};

TEST_P(ProductLineReading, GivesTheProduct) {
  std::string linha = GetParam().linha;
  // Filled with values no row expects, so a field the reader leaves untouched shows up as a
  // mismatch.
  TProduto lido = produto(99, "OLD", "OLD", 9, "OLD", 9);
  std::int32_t codigo_erro = 0;
  read_product_line(linha, lido, codigo_erro);
  const TProduto& esperado = GetParam().produto;
  EXPECT_EQ(lido.codigo, esperado.codigo);
  EXPECT_EQ(lido.nome.str(), esperado.nome.str());
  EXPECT_EQ(lido.unidade.str(), esperado.unidade.str());
  EXPECT_DOUBLE_EQ(lido.quantidade, esperado.quantidade);
  EXPECT_EQ(lido.marca.str(), esperado.marca.str());
  EXPECT_DOUBLE_EQ(lido.valor_unitario, esperado.valor_unitario);
}

// The same characters "A,B" are two fields in the row with six commas and one field in the row
// with eight. With no comma at all, "17" ends up in the last field, the price. A bare extra comma
// moves the rest along: brand "A,B" reads as "A" and the price becomes 0. Malformed numbers still
// give a value: quantity "1.25X" reads as 125, code "1 2" as 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProductLineReading,
    ::testing::Values(ReadLine{"priced_product", "17,1,CANETA AZUL,CAIXA,12.500,ALFA,1.2500",
                               produto(17, "CANETA AZUL", "CAIXA", 12.5, "ALFA", 1.25)},
                      ReadLine{"empty_line", "", produto(0, "", "", 0, "", 0)},
                      ReadLine{"line_without_commas", "17", produto(0, "", "", 0, "", 17)},
                      ReadLine{"texts_keep_their_first_characters",
                               "1,1,123456789012345678901234567890XYZ,123456789012345678901234,1,"
                               "12345678901234567890ABC,0",
                               produto(1, "123456789012345678901234567890", "12345678901234567890",
                                       1, "12345678901234567890", 0)},
                      ReadLine{"quotes_of_a_plain_line_stay", "4,1,\"A,B\",1.000,\"ALFA\",0.0000",
                               produto(4, "\"A", "B\"", 1, "\"ALFA\"", 0)},
                      ReadLine{"quoted_texts", "7,1,\"\"\"X\"\"\",\"A,B\",1.000,\" A,B \",2.5000",
                               produto(7, "\"X\"", "A,B", 1, " A,B ", 2.5)},
                      ReadLine{"a_comma_written_bare_shifts_the_fields",
                               "6,1,FIO,ROLO,1.000,A,B,2.0000",
                               produto(6, "FIO", "ROLO", 1, "A", 0)},
                      ReadLine{"a_quote_left_open_is_cut_at_the_comma", "8,1,\"A,B,C,D,E,F,G",
                               produto(8, "\"A", "B", 0, "D", 0)},
                      ReadLine{"a_number_that_does_not_fit_reads_its_digits",
                               "1 2,1,N,U,1.25X,M,3.5 ", produto(1, "N", "U", 125, "M", 35)}),
    [](const auto& info) { return std::string(info.param.row); });

TEST(ProductLineErrorPosition, IsTheLastReadings) {
  // Only the price is malformed. The expected 4 is the place of the x within "1.2x", counted from
  // one, not its place in the whole line, which is 16.
  std::string linha = "1,1,N,U,1,M,1.2x";
  TProduto lido;
  std::int32_t codigo_erro = 0;
  read_product_line(linha, lido, codigo_erro);
  EXPECT_EQ(codigo_erro, 4);
}

}  // namespace
