/*
 * Checks how one line of the descriptions file is cut into a code and a text. Each row goes
 * through read_description_line into a record that already holds other values, and both fields are
 * compared afterwards.
 */
#include "data/descriptions_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DescriptionLine {
  const char* row;
  std::string linha;
  std::int32_t codigo;
  std::string texto;
};

class DescriptionLineReading : public ::testing::TestWithParam<DescriptionLine> {};

TEST_P(DescriptionLineReading, GivesTheCodeAndTheText) {
  std::string linha = GetParam().linha;
  TDescricao lida;
  // Old values on purpose: the rows that expect 0 or an empty text pass only if the reading
  // overwrites both fields.
  lida.codigo = 99;
  lida.texto = "OLD";
  std::int32_t codigo_erro = 0;
  read_description_line(linha, lida, codigo_erro);
  EXPECT_EQ(lida.codigo, GetParam().codigo);
  EXPECT_EQ(lida.texto.str(), GetParam().texto);
}

// The text loses its first and last character whatever they are, so [MOLA] gives MOLA, and a blank
// after the closing quote goes in the quote's place. The cut to 60 comes after that: 69 characters
// between quotes keep their first 60, where cutting first would leave fewer. Without a comma the
// whole line is the text and the code is 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, DescriptionLineReading,
    ::testing::Values(
        DescriptionLine{"well_formed", "5,\"CANETA ESFEROGRAFICA\"", 5, "CANETA ESFEROGRAFICA"},
        DescriptionLine{"a_comma_inside_the_quotes_stays", "5,\"TINTA AZUL, PONTA FINA\"", 5,
                        "TINTA AZUL, PONTA FINA"},
        DescriptionLine{"a_blank_after_the_closing_quote_keeps_the_quote", "5,\"CARGA\" ", 5,
                        "CARGA\""},
        DescriptionLine{"quotes_inside_stay", "6,\"DIZ \"\"OI\"\"\"", 6, "DIZ \"\"OI\"\""},
        DescriptionLine{"the_ends_go_quote_or_not", "6,[MOLA]", 6, "MOLA"},
        DescriptionLine{"no_comma", "\"SEM VIRGULA\"", 0, "SEM VIRGULA"},
        DescriptionLine{"empty_line", "", 0, ""}, DescriptionLine{"one_character", "7,\"", 7, ""},
        DescriptionLine{"blanks_before_the_code", "   8,\"A\"", 8, "A"},
        DescriptionLine{"a_blank_between_code_and_comma", "8 ,\"A\"", 8, "A"},
        DescriptionLine{"hexadecimal_code", "$1F,\"A\"", 31, "A"},
        DescriptionLine{"bytes_above_127_pass", "9,\"CAL\xc7\xc3O\"", 9, "CAL\xc7\xc3O"},
        DescriptionLine{"the_text_keeps_its_first_60_characters",
                        "9,\"" + std::string(60, 'A') + "BCDEFGHIJ\"", 9, std::string(60, 'A')}),
    [](const auto& info) { return std::string(info.param.row); });

}  // namespace
