// What each failing step of a load or a save raises and leaves behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <set>
#include <string>

#include "data/in_diskette.h"
#include "data/product_tables.h"
#include "platform/rtl/errors.h"
#include "support/io_code.h"

namespace {

using rtl::faults::Op;
using Names = std::set<std::string>;

const char kCarregando[] = "Carregando dados dos produtos...";
// The literal is split because a hexadecimal escape takes in every hexadecimal digit after it:
// joined, the "e" of "es" would become part of \xf5.
const char kEspecificacoes[] =
    "Carregando as especifica\xe7\xf5"
    "es dos produtos...";
const char kGravando[] = "Gravando dados dos produtos...";

// Four lines make each product worth 25 points of the progress bar, and let a fault hit the middle
// of the file.
const std::string kFourProducts =
    "1,1,A,U,1.000,,0.0000\r\n2,1,B,U,2.000,,0.0000\r\n"
    "3,1,C,U,3.000,,0.0000\r\n4,1,D,U,4.000,,0.0000\r\n";

class ProductTableFailures : public InDiskette {
 protected:
  // A state that an earlier load left behind.
  void previous_load() {
    // One row against counters of 11, 12 and 13: the values differ from each other and from any
    // count these files can give, so a test can tell which counter a failed load has touched.
    state.produtos = {produto(9, "OLD", "OLD", 9, "OLD", 9)};
    state.total_produtos = 11;
    state.total_descricoes = 12;
    state.total_desc_rel = 13;
  }
};

TEST_F(ProductTableFailures, MissingProductsFileLeavesTheTableAndTheCounters) {
  // The description file is there, so the error can come from the products file alone.
  TempFolder::write("regdes.txt", "");
  previous_load();
  EXPECT_EQ(message_of([&] { carrega_matriz(state, "A", progress); }), "File not found");
  ASSERT_EQ(state.produtos.size(), 1u);
  EXPECT_EQ(state.produtos[0].nome.str(), "OLD");
  EXPECT_EQ(state.total_produtos, 11);
  EXPECT_EQ(state.total_descricoes, 12);
  EXPECT_EQ(state.total_desc_rel, 13);
  // A failed step doesn't close the progress window: it stays shown, with the caption of the step
  // that failed.
  EXPECT_TRUE(progress.shown);
  EXPECT_EQ(progress.caption, kCarregando);
}

TEST_F(ProductTableFailures, ProductsFileHeldByAnotherProgram) {
  TempFolder::write("dados.tmr", kFourProducts);
  TempFolder::write("regdes.txt", "");
  previous_load();
  // Makes the first open of the load fail, before anything is counted, so the old counter and the
  // old row both survive.
  rtl::faults::fail(Op::Open, 1, EACCES);
  EXPECT_EQ(io_code_of([&] { carrega_matriz(state, "P", progress); }), rtl::kAccessDenied);
  EXPECT_EQ(state.total_produtos, 11);
  EXPECT_EQ(state.produtos[0].nome.str(), "OLD");
}

TEST_F(ProductTableFailures, MissingDescriptionLinesForTheEntryScreen) {
  TempFolder::write("dados.tmr", kFourProducts);
  previous_load();
  EXPECT_EQ(io_code_of([&] { carrega_matriz(state, "A", progress); }), rtl::kFileNotFound);
  // Products are loaded before descriptions, so a failure here leaves a mixed state: four new
  // products beside the description counters of the earlier load.
  EXPECT_EQ(state.total_produtos, 4);
  EXPECT_EQ(state.produtos.size(), 4u);
  EXPECT_EQ(state.total_descricoes, 12);
  EXPECT_EQ(state.total_desc_rel, 13);
  EXPECT_TRUE(progress.shown);
  EXPECT_EQ(progress.caption, kEspecificacoes);
}

TEST_F(ProductTableFailures, DescriptionLinesForTheReportsCannotBeOpened) {
  TempFolder::write("dados.tmr", kFourProducts);
  TempFolder::write("regdes.txt", "1,\"A\"\r\n");
  previous_load();
  rtl::faults::fail(Op::Open, 5, ENOENT);  // dados.tmr twice, the entry screen's lines twice
  EXPECT_EQ(io_code_of([&] { carrega_matriz(state, "A", progress); }), rtl::kFileNotFound);
  EXPECT_EQ(state.total_produtos, 4);
  EXPECT_EQ(state.total_descricoes, 1);
  EXPECT_EQ(state.descricoes.size(), 1u);
  EXPECT_EQ(state.total_desc_rel, 13);
  // The entry screen's lines are complete and their window is closed by now. The reports' lines
  // are loaded last and without a window, so this failure leaves none open.
  EXPECT_FALSE(progress.shown);
}

TEST_F(ProductTableFailures, AReadFailingWhileCountingKeepsTheLinesCountedSoFar) {
  TempFolder::write("dados.tmr", kFourProducts);
  TempFolder::write("regdes.txt", "");
  previous_load();
  // The third read of the count fails after two lines. The counter has already gone from 11 to 2,
  // but the table is sized only after a full count, so it still holds the one old row and the
  // counter exceeds it.
  rtl::faults::fail(Op::Read, 3, EIO);
  EXPECT_EQ(io_code_of([&] { carrega_matriz(state, "P", progress); }), rtl::kNotReady);
  EXPECT_EQ(state.total_produtos, 2);
  ASSERT_EQ(state.produtos.size(), 1u);
  EXPECT_EQ(state.produtos[0].nome.str(), "OLD");
}

TEST_F(ProductTableFailures, AReadFailingWhileParsingLeavesTheRestEmpty) {
  TempFolder::write("dados.tmr", kFourProducts);
  TempFolder::write("regdes.txt", "");
  previous_load();
  rtl::faults::fail(Op::Read, 4 + 2, EIO);  // the count's four reads, then the second line
  EXPECT_EQ(io_code_of([&] { carrega_matriz(state, "P", progress); }), rtl::kNotReady);
  EXPECT_EQ(state.total_produtos, 4);
  ASSERT_EQ(state.produtos.size(), 4u);
  EXPECT_EQ(state.produtos[0].nome.str(), "A");
  // The table gets its four rows before the first line is parsed. The rows from the failed line on
  // are therefore blank, and nothing of the old table shows through.
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(state.produtos[i].codigo, 0);
    EXPECT_EQ(state.produtos[i].nome.str(), "");
    EXPECT_EQ(state.produtos[i].quantidade, 0);
  }
  // Only the first line was finished: 1 * 100 / 4 = 25.
  EXPECT_EQ(progress.positions(), (std::vector<int>{25}));
}

// Starts each test with a small file on disk and a much larger table in memory, so a partly
// written save can't be mistaken for the old file.
class SavedTable : public ProductTableFailures {
 protected:
  void SetUp() override {
    TempFolder::write("dados.tmr", kFourProducts);
    for (int i = 0; i < 3000; ++i)
      state.produtos.push_back(produto(i, "PRODUTO DE NOME COMPRIDO " + std::to_string(i),
                                       "UNIDADE", i, "MARCA", i / 7.0));
    state.total_produtos = 3000;
  }

  // The previous file whole, no stray file beside it, the table still loaded.
  void expect_nothing_lost() {
    EXPECT_EQ(TempFolder::read("dados.tmr"), kFourProducts);
    EXPECT_EQ(folder.names(), Names{"dados.tmr"});
    EXPECT_EQ(state.produtos.size(), 3000u);
    // As with a load, a failed save leaves its window shown, here with the saving caption.
    EXPECT_TRUE(progress.shown);
    EXPECT_EQ(progress.caption, kGravando);
  }
};

TEST_F(SavedTable, AReadOnlyFileIsNotReplaced) {
  // On POSIX a rename over a read-only file needs write permission on the folder only, so a save
  // that replaces the file has to find out for itself that the old one is read-only.
  ASSERT_EQ(::chmod("dados.tmr", 0444), 0);
  EXPECT_EQ(message_of([&] { grava_dados(state, progress); }), "File access denied");
  expect_nothing_lost();
}

TEST_F(SavedTable, AWriteProtectedDisketteIsNotWritten) {
  rtl::faults::fail(Op::Open, 1, EROFS);
  EXPECT_EQ(io_code_of([&] { grava_dados(state, progress); }), rtl::kWriteProtected);
  expect_nothing_lost();
}

TEST_F(SavedTable, AFullDiskInTheMiddleLeavesTheOldFileWhole) {
  // With one write for each product, the 2000th write belongs to index 1999, and 1999 * 100 / 3000
  // is 66 in whole numbers, the last position reported before the error.
  rtl::faults::fail(Op::Write, 2000, ENOSPC);
  EXPECT_EQ(message_of([&] { grava_dados(state, progress); }), "Disk full");
  expect_nothing_lost();
  EXPECT_EQ(progress.position, 66);
}

TEST_F(SavedTable, AFailedCloseLeavesTheOldFileWhole) {
  // A system may report a lost write only when the file is closed, so the old file may not be
  // replaced until the close has succeeded.
  rtl::faults::fail(Op::Close, 1, EIO);
  EXPECT_EQ(io_code_of([&] { grava_dados(state, progress); }), rtl::kNotReady);
  expect_nothing_lost();
}

TEST_F(SavedTable, AfterAFailedSaveTheNextSaveAndLoadWork) {
  rtl::faults::fail(Op::Write, 10, ENOSPC);
  EXPECT_EQ(io_code_of([&] { grava_dados(state, progress); }), rtl::kDiskFull);
  // The fault was set for the tenth write alone. This save goes through only if the failed one
  // left nothing behind that blocks it, and the load after it proves that the new file is complete
  // down to its last row.
  grava_dados(state, progress);
  TempFolder::write("regdes.txt", "");
  carrega_matriz(state, "P", progress);
  EXPECT_EQ(state.total_produtos, 3000);
  EXPECT_EQ(state.produtos[2999].nome.str(), "PRODUTO DE NOME COMPRIDO 2999");
}

}  // namespace
