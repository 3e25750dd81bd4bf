/*
 * Runs whole loads and saves against dados.tmr and regdes.txt in a scratch folder and compares the
 * rows, the counters and the exact order of progress events. carrega_matriz fills the products
 * first, then, for selector "A" only, the entry screen's description lines, and finally the
 * reports' lines, which raise no events. grava_dados writes the counted products back, and
 * descarrega_matriz empties the tables but not the counters. Each test that loads writes both
 * files beforehand, because a missing one makes the load fail. State and progress carry over from
 * call to call within a test.
 */
#include "data/product_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/in_diskette.h"
#include "platform/rtl/errors.h"

namespace {

using namespace std::string_literals;
using Events = std::vector<std::string>;

const char kCarregando[] = "begin Carregando dados dos produtos...";
// Split after \xf5 so that the following "e", itself a hexadecimal digit, isn't read as part of
// the escape.
const char kEspecificacoes[] =
    "begin Carregando as especifica\xe7\xf5"
    "es dos produtos...";
const char kGravando[] = "begin Gravando dados dos produtos...";

// Written exactly as a save formats it, with three decimals for the quantity, four for the price
// and CR LF at the end, so a load followed by a save can be compared byte for byte.
const std::string kTresProdutos =
    "1,1,CANETA,UNIDADE,1.000,,0.0000\r\n"
    "2,1,LAPIS,UNIDADE,2.000,ALFA,1.5000\r\n"
    "3,1,BORRACHA,CAIXA,3.000,,0.0000\r\n";

// Codes run from 1 to 100 and then start again, so 300 lines give each code three lines: i = 299
// has code 100.
std::string description_lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += std::to_string(i % 100 + 1) + ",\"LINHA " + std::to_string(i) + "\"\r\n";
  return text;
}

class ProductTables : public InDiskette {};

// A load reports after each row, (i + 1) * 100 / 3, and ends at 100; a save reports before each
// row, i * 100 / 3, and so ends at 66. Both divisions drop the fraction.
TEST_F(ProductTables, ThreeProductsMoveTheBarTo33_66_100WhenLoadedAnd0_33_66WhenSaved) {
  TempFolder::write("dados.tmr", kTresProdutos);
  TempFolder::write("regdes.txt", "");
  carrega_matriz(state, "P", progress);
  EXPECT_EQ(progress.events, (Events{kCarregando, "at 33", "at 66", "at 100", "end"}));
  // The events pile up across calls; without this the save's list would begin with those of the
  // load.
  progress.events.clear();
  grava_dados(state, progress);
  EXPECT_EQ(progress.events, (Events{kGravando, "at 0", "at 33", "at 66", "end"}));
  EXPECT_EQ(TempFolder::read("dados.tmr"), kTresProdutos);
}

TEST_F(ProductTables, SelectorALoadsTheEntryScreensLinesUnderTheProgressWindow) {
  TempFolder::write("dados.tmr", kTresProdutos);
  TempFolder::write("regdes.txt", "1,\"A\"\r\n2,\"B\"\r\n");
  carrega_matriz(state, "A", progress);
  EXPECT_EQ(progress.events, (Events{kCarregando, "at 33", "at 66", "at 100", "end",
                                     kEspecificacoes, "at 50", "at 100", "end"}));
  EXPECT_EQ(state.total_produtos, 3);
  EXPECT_EQ(state.total_descricoes, 2);
  // Both description tables are filled from the same regdes.txt, so their counts agree after a
  // full load.
  EXPECT_EQ(state.total_desc_rel, 2);
  ASSERT_EQ(state.descricoes.size(), 2u);
  EXPECT_EQ(state.descricoes[1].codigo, 2);
  EXPECT_EQ(state.descricoes[1].texto.str(), "B");
  ASSERT_EQ(state.descricoes_rel.size(), 2u);
  EXPECT_EQ(state.descricoes_rel[0].texto.str(), "A");
}

TEST_F(ProductTables, SelectorPLeavesTheEntryScreensLinesAlone) {
  TempFolder::write("dados.tmr", kTresProdutos);
  TempFolder::write("regdes.txt", "1,\"A\"\r\n");
  // A value that the one-line file can't produce: had the entry screen's lines been counted, 7
  // would have become 1.
  state.total_descricoes = 7;
  carrega_matriz(state, "P", progress);
  EXPECT_TRUE(state.descricoes.empty());
  EXPECT_EQ(state.total_descricoes, 7);
  EXPECT_EQ(state.total_desc_rel, 1);
  EXPECT_EQ(progress.events, (Events{kCarregando, "at 33", "at 66", "at 100", "end"}));
}

// A lower-case "a" acts like "P": the entry screen's lines are skipped and the reports' lines
// still load.
TEST_F(ProductTables, TheSelectorIsCaseSensitive) {
  TempFolder::write("dados.tmr", kTresProdutos);
  TempFolder::write("regdes.txt", "1,\"A\"\r\n");
  carrega_matriz(state, "a", progress);
  EXPECT_TRUE(state.descricoes.empty());
  EXPECT_EQ(state.total_desc_rel, 1);
}

TEST_F(ProductTables, ThreeHundredLinesForAHundredProductsRunTheBarFrom0To100) {
  // No products means no positions from the first step, so the 300 positions below all come from
  // the description lines.
  TempFolder::write("dados.tmr", "");
  TempFolder::write("regdes.txt", description_lines(300));
  carrega_matriz(state, "A", progress);
  const std::vector<int> at = progress.positions();
  ASSERT_EQ(at.size(), 300u);
  // The first line gives 1 * 100 / 300, which truncates to 0; the third is the first to reach 1,
  // and the last gives 100.
  EXPECT_EQ(at.front(), 0);
  EXPECT_EQ(at[2], 1);
  EXPECT_EQ(at.back(), 100);
  EXPECT_EQ(state.total_produtos, 0);
  EXPECT_EQ(state.total_descricoes, 300);
  EXPECT_EQ(state.total_desc_rel, 300);
}

TEST_F(ProductTables, AReleaseEmptiesTheTablesAndKeepsTheCounters) {
  TempFolder::write("dados.tmr", kTresProdutos);
  TempFolder::write("regdes.txt", "1,\"A\"\r\n2,\"B\"\r\n");
  carrega_matriz(state, "A", progress);
  // Rows added by hand, so that the release has something to empty in this table too.
  state.unidades.resize(2);
  descarrega_matriz(state);
  EXPECT_TRUE(state.produtos.empty());
  EXPECT_TRUE(state.descricoes.empty());
  EXPECT_TRUE(state.descricoes_rel.empty());
  EXPECT_TRUE(state.unidades.empty());
  // After a release the counters exceed the rows, here 3 against 0, so a loop bounded by the
  // counter alone would run past the table.
  EXPECT_EQ(state.total_produtos, 3);
  EXPECT_EQ(state.total_descricoes, 2);
  EXPECT_EQ(state.total_desc_rel, 2);
}

TEST_F(ProductTables, AnEmptyFileGivesNoProductsAndSavingWritesAnEmptyFile) {
  TempFolder::write("dados.tmr", "");
  TempFolder::write("regdes.txt", "");
  // A stale counter: an empty file must set it to 0, not leave it as it was.
  state.total_produtos = 5;
  carrega_matriz(state, "A", progress);
  EXPECT_EQ(state.total_produtos, 0);
  EXPECT_TRUE(state.produtos.empty());
  // With no rows there is no position to report, and no percentage to divide by a count of zero.
  EXPECT_TRUE(progress.positions().empty());
  grava_dados(state, progress);
  EXPECT_EQ(TempFolder::read("dados.tmr"), "");
}

TEST_F(ProductTables, EveryLineGivesAProductHoweverMalformed) {
  // The s suffix keeps the bytes after the NUL. LF ends a line and a lone CR doesn't, so there are
  // three lines: an empty one, "12,1" behind a stray CR, and a last one without a line end. In
  // "12,1" the text after the last comma is the price, hence 1.
  TempFolder::write("dados.tmr", "\r\n\r12,1\n\0x\x1a"s);
  TempFolder::write("regdes.txt", "");
  carrega_matriz(state, "P", progress);
  ASSERT_EQ(state.total_produtos, 3);
  EXPECT_EQ(state.produtos[0].codigo, 0);
  EXPECT_EQ(state.produtos[0].nome.str(), "");
  EXPECT_EQ(state.produtos[0].valor_unitario, 0);
  EXPECT_EQ(state.produtos[1].codigo, 12);
  EXPECT_EQ(state.produtos[1].valor_unitario, 1);
  EXPECT_EQ(state.produtos[2].codigo, 0);
}

TEST_F(ProductTables, ALoadOnAFilledTableSizesAndFillsItAllTheSame) {
  TempFolder::write("dados.tmr", "1,1,A,B,1.000,,0.0000\r\n");
  TempFolder::write("regdes.txt", "");
  // Five rows must shrink to one, and the empty brand in the file must replace "OLD".
  state.produtos.assign(5, produto(9, "OLD", "OLD", 9, "OLD", 9));
  carrega_matriz(state, "P", progress);
  ASSERT_EQ(state.produtos.size(), 1u);
  EXPECT_EQ(state.produtos[0].nome.str(), "A");
  EXPECT_EQ(state.produtos[0].marca.str(), "");
}

TEST_F(ProductTables, SavingWritesTheCountedProductsOnly) {
  state.produtos = {produto(1, "A", "B", 1, "", 0), produto(2, "C", "D", 1, "", 0)};
  state.total_produtos = 1;
  grava_dados(state, progress);
  EXPECT_EQ(TempFolder::read("dados.tmr"), "1,1,A,B,1.000,,0.0000\r\n");
}

TEST_F(ProductTables, ACountBeyondTheTableIsRefusedAndTheFileStays) {
  TempFolder::write("dados.tmr", kTresProdutos);
  state.produtos = {produto(1, "A", "B", 1, "", 0)};
  state.total_produtos = 3;
  try {
    grava_dados(state, progress);
    FAIL() << "the save went through";
  } catch (const rtl::Exception& error) {
    // Row 0 exists and passes; index 1 is the first one past the table, and it is the one the
    // message names.
    EXPECT_STREQ(error.what(), "List index out of bounds (1)");
  }
  // The error comes after the save has begun, so the old file must stay in place until every row
  // is written.
  EXPECT_EQ(TempFolder::read("dados.tmr"), kTresProdutos);
  EXPECT_EQ(folder.names(), (std::set<std::string>{"dados.tmr"}));
}

TEST_F(ProductTables, TheFilesAreFoundWhateverTheirLetterCase) {
  TempFolder::write("DADOS.TMR", kTresProdutos);
  TempFolder::write("REGDES.TXT", "1,\"A\"\r\n");
  carrega_matriz(state, "A", progress);
  EXPECT_EQ(state.total_produtos, 3);
  EXPECT_EQ(state.total_descricoes, 1);
  grava_dados(state, progress);
  // The save replaces the file under the name it already has; a second one named dados.tmr would
  // show up in this set.
  EXPECT_EQ(folder.names(), (std::set<std::string>{"DADOS.TMR", "REGDES.TXT"}));
}

}  // namespace
