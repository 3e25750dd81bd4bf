#include "data/descriptions_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SpecificationLine {
  const char* row;
  std::string linha;
  std::int32_t codigo;
  std::string texto;
};

class SpecificationLineReading : public ::testing::TestWithParam<SpecificationLine> {};

TEST_P(SpecificationLineReading, GivesTheCodeAndTheText) {
  std::string linha = GetParam().linha;
  TDescricao lida;
  lida.codigo = 99;
  lida.texto = "OLD";
  std::int32_t codigo_erro = 0;
  le_descricao(linha, lida, codigo_erro);
  EXPECT_EQ(lida.codigo, GetParam().codigo);
  EXPECT_EQ(lida.texto.str(), GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SpecificationLineReading,
    ::testing::Values(
        SpecificationLine{"well_formed", "5,\"CANETA ESFEROGRAFICA\"", 5, "CANETA ESFEROGRAFICA"},
        SpecificationLine{"a_comma_inside_the_quotes_stays", "5,\"TINTA AZUL, PONTA FINA\"", 5,
                          "TINTA AZUL, PONTA FINA"},
        SpecificationLine{"a_blank_after_the_closing_quote_keeps_the_quote", "5,\"CARGA\" ", 5,
                          "CARGA\""},
        SpecificationLine{"quotes_inside_stay", "6,\"DIZ \"\"OI\"\"\"", 6, "DIZ \"\"OI\"\""},
        SpecificationLine{"the_ends_go_quote_or_not", "6,[MOLA]", 6, "MOLA"},
        SpecificationLine{"no_comma", "\"SEM VIRGULA\"", 0, "SEM VIRGULA"},
        SpecificationLine{"empty_line", "", 0, ""},
        SpecificationLine{"one_character", "7,\"", 7, ""},
        SpecificationLine{"blanks_before_the_code", "   8,\"A\"", 8, "A"},
        SpecificationLine{"a_blank_between_code_and_comma", "8 ,\"A\"", 8, "A"},
        SpecificationLine{"hexadecimal_code", "$1F,\"A\"", 31, "A"},
        SpecificationLine{"bytes_above_127_pass", "9,\"CAL\xc7\xc3O\"", 9, "CAL\xc7\xc3O"},
        SpecificationLine{"the_text_keeps_its_first_60_characters",
                          "9,\"" + std::string(60, 'A') + "BCDEFGHIJ\"", 9, std::string(60, 'A')}),
    [](const auto& info) { return std::string(info.param.row); });

}  // namespace
