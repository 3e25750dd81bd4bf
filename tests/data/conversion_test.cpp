/*
 * Runs cria_tab_produtos on small disketes and compares the files it writes, the state it leaves
 * and the progress it reports. The units file goes through the memo first, and the lines as the
 * memo wraps them become the units that product lines are matched against. The products then go to
 * "dados.tmr", and the header with its flag set goes to "cliente.tmr". The last test also loads
 * and saves the result, to show that a converted file survives the round trip.
 */
#include "data/conversion.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <set>
#include <string>
#include <vector>

#include "data/fake_memo.h"
#include "data/header_record.h"
#include "data/in_diskette.h"
#include "data/product_tables.h"

namespace {

using Events = std::vector<std::string>;

const char kConvertendo[] = "begin Convertendo arquivo de produtos...";
const char kGravando[] = "begin Gravando dados dos produtos...";

class Conversion : public InDiskette {
 protected:
  Conversion() {
    state.cliente = header_record("PORTO DAS ACACIAS", "PAPELARIA MODELO", "123/24", "CONVITE",
                                  "11222333000181", 0);
  }

  // Read from the medium, since the flag in `state` alone would not show that the header was
  // written.
  std::int32_t flag_in_file() {
    return decode_cliente(TempFolder::read("cliente.tmr")).tabela_criada;
  }

  FakeMemo memo;
};

TEST_F(Conversion, TheFixtureDisketteGivesTheExpectedWorkingFiles) {
  folder.copy_from(TAMIREL_FIXTURES "/conversion/diskette");
  state.total_produtos = 42;
  cria_tab_produtos(state, memo, progress);
  EXPECT_EQ(TempFolder::read("dados.tmr"),
            TempFolder::read(TAMIREL_FIXTURES "/conversion/dados.tmr"));
  EXPECT_EQ(state.cliente.tabela_criada, 1);
  const TCliente gravado = decode_cliente(TempFolder::read("cliente.tmr"));
  EXPECT_EQ(gravado.tabela_criada, 1);
  EXPECT_EQ(gravado.cidade.str(), "PORTO DAS ACACIAS");
  EXPECT_EQ(gravado.cnpj_cpf.str(), "11222333000181");
  // One unit per line, and one more for the wrapped piece of the wide line.
  EXPECT_EQ(state.total_unidades, 13);
  // The counts outlive the tables: 13 and 42 remain while both tables are empty, so after a
  // conversion they are no bounds for indexing.
  EXPECT_EQ(state.total_produtos, 42);
  EXPECT_TRUE(state.produtos.empty());
  EXPECT_TRUE(state.unidades.empty());
  ASSERT_EQ(memo.lines().size(), 12u);
  EXPECT_EQ(memo.lines()[0], "UN UNIDADE");
  EXPECT_FALSE(progress.shown);
}

// Reading reports after each product, 1*100/3 = 33 up to 3*100/3 = 100; writing reports before
// each one, from 0*100/3 = 0 to 66, and so ends without reaching 100.
TEST_F(Conversion, ThreeProductsMoveTheBarTo33_66_100WhileReadingAnd0_33_66WhileWriting) {
  TempFolder::write("regmed.txt", "UN UNIDADE\r\n");
  TempFolder::write("regout.txt", "1,A,X,UN,1,\r\n2,A,Y,UN,2,\r\n3,A,Z,UN,3,\r\n");
  cria_tab_produtos(state, memo, progress);
  EXPECT_EQ(progress.events, (Events{kConvertendo, "at 33", "at 66", "at 100", "end", kGravando,
                                     "at 0", "at 33", "at 66", "end"}));
}

TEST_F(Conversion, AnEmptyProductListGivesAnEmptyWorkingFile) {
  TempFolder::write("regmed.txt", "");
  TempFolder::write("regout.txt", "");
  cria_tab_produtos(state, memo, progress);
  EXPECT_EQ(TempFolder::read("dados.tmr"), "");
  EXPECT_EQ(flag_in_file(), 1);
  EXPECT_EQ(state.total_unidades, 0);
  // With no products there is no step to report, and no percentage of a total of zero.
  EXPECT_TRUE(progress.positions().empty());
}

TEST_F(Conversion, EveryPriceAndBrandIsClearedWhateverTheFlag) {
  TempFolder::write("regmed.txt", "UN UNIDADE\r\n");
  TempFolder::write("regout.txt", "1,A,X,UN,1,\r\n");
  TempFolder::write("dados.tmr", "1,1,X,UNIDADE,1.000,ALFA,2.5000\r\n");
  state.cliente.tabela_criada = 1;
  cria_tab_produtos(state, memo, progress);
  EXPECT_EQ(TempFolder::read("dados.tmr"), "1,1,X,UNIDADE,1.000,,0.0000\r\n");
  EXPECT_EQ(flag_in_file(), 1);
}

TEST_F(Conversion, AProductWithoutAMatchingUnitGetsNoUnitFromAnEarlierTable) {
  TempFolder::write("regmed.txt", "UN UNIDADE\r\n");
  TempFolder::write("regout.txt", "1,A,X,ZZ,1,\r\n");
  // A leftover product with a unit of its own sits where the new one goes; since ZZ matches
  // nothing, a reused entry would show as "VELHA" in the file.
  state.produtos = {produto(9, "OLD", "VELHA", 9, "OLD", 9)};
  cria_tab_produtos(state, memo, progress);
  EXPECT_EQ(TempFolder::read("dados.tmr"), "1,1,X,,1.000,,0.0000\r\n");
}

TEST_F(Conversion, AUnitsLineWiderThanTheMemoAddsOneUnitPerPiece) {
  TempFolder::write("regmed.txt", "AA PRIMEIRA BB SEGUNDA CC TERCEIRA\r\n");
  TempFolder::write("regout.txt", "1,A,X,BB,1,\r\n2,A,Y,CC,1,\r\n");
  // At a width of 12 each code and name, 10 or 11 characters together, fills one piece, so the
  // single line wraps into three units and BB is found as SEGUNDA.
  FakeMemo narrow(12);
  cria_tab_produtos(state, narrow, progress);
  EXPECT_EQ(state.total_unidades, 3);
  EXPECT_EQ(TempFolder::read("dados.tmr"),
            "1,1,X,SEGUNDA,1.000,,0.0000\r\n2,1,Y,TERCEIRA,1.000,,0.0000\r\n");
}

// 1e999 is past the largest double, about 1.8e308. The file must hold digits and not "INF", and
// loading then saving must give the same bytes again.
TEST_F(Conversion, AQuantityBeyondTheDoubleRangeLoadsBackAsTheLargestDouble) {
  TempFolder::write("regmed.txt", "UN UNIDADE\r\n");
  TempFolder::write("regout.txt", "1,A,X,UN,1e999,\r\n");
  TempFolder::write("regdes.txt", "");
  cria_tab_produtos(state, memo, progress);
  const std::string converted = TempFolder::read("dados.tmr");
  EXPECT_EQ(converted.find("INF"), std::string::npos);
  carrega_matriz(state, "P", progress);
  ASSERT_EQ(state.produtos.size(), 1u);
  EXPECT_EQ(state.produtos[0].quantidade, DBL_MAX);
  grava_dados(state, progress);
  EXPECT_EQ(TempFolder::read("dados.tmr"), converted);
}

}  // namespace
