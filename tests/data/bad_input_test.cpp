// The readers never fail on content: whatever the delivered or working files
// hold, each line gives a record by the field cut and the number reading.
#include <gtest/gtest.h>

#include <string>

#include "data/conversion.h"
#include "data/fake_memo.h"
#include "data/in_diskette.h"
#include "data/product_tables.h"

namespace {

using namespace std::string_literals;

class BadInput : public InDiskette {
 protected:
  // Converts a product list under a units file of one unit.
  void convert(const std::string& product_list) {
    TempFolder::write("regmed.txt", "UN UNIDADE\r\n");
    TempFolder::write("regout.txt", product_list);
    FakeMemo memo;
    cria_tab_produtos(state, memo, progress);
  }
};

// Every field is cut to its own length: 30 characters for a name, 20 for a unit or brand, 60 for a
// description. A cut must not shift what follows, so 2.5 and 1.5 are still read after fields of
// 1048576 characters. The last product line has no comma and no line end, yet it counts as a
// product with code 0 and price 0.
TEST_F(BadInput, VeryLongLinesKeepWhatTheirFieldsHold) {
  const std::string longo(1 << 20, 'A');
  TempFolder::write("dados.tmr",
                    "7,1," + longo + "," + longo + ",2.5," + longo + ",1.5\r\n" + longo);
  TempFolder::write("regdes.txt", "3,\"" + longo + "\"\r\n" + longo + "\r\n");
  carrega_matriz(state, "A", progress);
  ASSERT_EQ(state.total_produtos, 2);
  EXPECT_EQ(state.produtos[0].nome.str(), std::string(30, 'A'));
  EXPECT_EQ(state.produtos[0].unidade.str(), std::string(20, 'A'));
  EXPECT_EQ(state.produtos[0].marca.str(), std::string(20, 'A'));
  EXPECT_EQ(state.produtos[0].quantidade, 2.5);
  EXPECT_EQ(state.produtos[0].valor_unitario, 1.5);
  EXPECT_EQ(state.produtos[1].codigo, 0);
  EXPECT_EQ(state.produtos[1].valor_unitario, 0);
  ASSERT_EQ(state.total_descricoes, 2);
  EXPECT_EQ(state.descricoes[0].texto.str(), std::string(60, 'A'));
  // With no comma there is no code to read: the code is 0 and the whole line becomes the text.
  EXPECT_EQ(state.descricoes[1].codigo, 0);
  EXPECT_EQ(state.descricoes[1].texto.str(), std::string(60, 'A'));
}

// 100000 is past the 65535 that 16 bits hold, so a narrower count or index would fail here. Line i
// carries code i, so the last entry also shows that the order was kept.
TEST_F(BadInput, AHundredThousandDescriptionLines) {
  std::string linhas;
  for (int i = 0; i < 100000; ++i) linhas += std::to_string(i) + ",\"L\"\r\n";
  TempFolder::write("dados.tmr", "");
  TempFolder::write("regdes.txt", linhas);
  carrega_matriz(state, "A", progress);
  EXPECT_EQ(state.total_descricoes, 100000);
  EXPECT_EQ(state.total_desc_rel, 100000);
  EXPECT_EQ(state.descricoes_rel[99999].codigo, 99999);
  EXPECT_EQ(progress.positions().back(), 100);
}

// `row` becomes part of the test name, so it must be unique and hold only letters, digits and
// underscores. The product list is a std::string because it may hold a NUL.
struct ListCase {
  const char* row;
  std::string product_list;
  std::string dados;
};

class ProductListContent : public BadInput, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ProductListContent, GivesTheWorkingFile) {
  convert(GetParam().product_list);
  EXPECT_EQ(TempFolder::read("dados.tmr"), GetParam().dados);
}

// In a product list a field counts once a comma closes it: "7" alone gives code 0, and "2,A,Y"
// before the NUL gives code 2 but no name. The NUL ends the whole text, so product 3 gives no
// line. Without the `s` suffix the literal itself would be cut there and the reader would never
// meet the NUL.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProductListContent,
    ::testing::Values(ListCase{"empty_file", "", ""},
                      ListCase{"commas_only", ",,,,,,\r\n", "0,1,,,0.000,,0.0000\r\n"},
                      ListCase{"a_nul_ends_the_text",
                               "1,A,X,UN,1,\r\n2,A,Y\0,UN,2,\r\n3,A,Z,UN,3,\r\n"s,
                               "1,1,X,UNIDADE,1.000,,0.0000\r\n2,1,,,0.000,,0.0000\r\n"},
                      ListCase{"a_lone_cr_and_a_lone_lf_end_lines", "1,A,X,UN,1,\r2,A,Y,UN,2,\n",
                               "1,1,X,UNIDADE,1.000,,0.0000\r\n2,1,Y,UNIDADE,2.000,,0.0000\r\n"},
                      ListCase{"a_second_line_end_adds_an_empty_line", "1,A,X,UN,1,\r\n\r\n",
                               "1,1,X,UNIDADE,1.000,,0.0000\r\n0,1,,,0.000,,0.0000\r\n"},
                      ListCase{"a_ctrl_z_at_the_end_is_one_more_line", "1,A,X,UN,1,\r\n\x1a",
                               "1,1,X,UNIDADE,1.000,,0.0000\r\n0,1,,,0.000,,0.0000\r\n"},
                      ListCase{"bytes_above_127_pass", "1,A,L\xc1PIS \xff,UN,1,\r\n",
                               "1,1,L\xc1PIS \xff,UNIDADE,1.000,,0.0000\r\n"},
                      ListCase{"a_very_long_line",
                               "9,A," + std::string(100000, 'N') + ",UN,1,X\r\n",
                               "9,1," + std::string(30, 'N') + ",UNIDADE,1.000,,0.0000\r\n"},
                      ListCase{"a_one_character_line", "7", "0,1,,,0.000,,0.0000\r\n"}),
    [](const auto& info) { return std::string(info.param.row); });

}  // namespace
