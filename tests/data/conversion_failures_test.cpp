// What each failing step of the conversion raises and leaves behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <set>
#include <string>

#include "data/conversion.h"
#include "data/fake_memo.h"
#include "data/header_record.h"
#include "data/in_diskette.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/file_names.h"
#include "support/io_code.h"

namespace {

using rtl::faults::Op;
using Names = std::set<std::string>;

const std::string kUnidades = "UN UNIDADE\r\nCX CAIXA\r\n";
const std::string kDadosAntigos = "1,1,X,UNIDADE,1.000,ALFA,2.5000\r\n";

// Each test breaks one step of a conversion that would otherwise succeed, then checks the error,
// the files and the state. The old "dados.tmr" holds a brand and a price, which no converted line
// has, so old and new contents cannot be confused.
class ConversionFailures : public InDiskette {
 protected:
  void SetUp() override {
    TempFolder::write("regmed.txt", kUnidades);
    std::string product_list;
    // The fault positions below depend on this count: each product line is one write, so write
    // 2000 falls inside "dados.tmr" and write 3001 is the first one after it.
    for (int i = 1; i <= 3000; ++i) {
      product_list += std::to_string(i) + ",A,PRODUTO,UN,1,\r\n";
      dados_novos += std::to_string(i) + ",1,PRODUTO,UNIDADE,1.000,,0.0000\r\n";
    }
    TempFolder::write("regout.txt", product_list);
    TempFolder::write("dados.tmr", kDadosAntigos);
    TempFolder::write("cliente.tmr", encode_cliente(state.cliente));
    // Text put in beforehand, so that an empty memo after a failure shows that the conversion
    // cleared it.
    memo.load_text("the help text");
  }

  // The message of the error the conversion raised.
  template <typename Error>
  std::string failure() {
    // Only the expected type is caught; an error of another type leaves the helper and fails the
    // test as an uncaught exception.
    try {
      cria_tab_produtos(state, memo, progress);
    } catch (const Error& error) {
      return error.what();
    }
    ADD_FAILURE() << "the conversion went through";
    return "";
  }

  // Needs both input files still in the folder, so tests that remove one check the rest by
  // themselves. The exact set of names also catches a partly written file left behind under
  // another name.
  void expect_no_file_written() {
    EXPECT_EQ(TempFolder::read("dados.tmr"), kDadosAntigos);
    EXPECT_EQ(TempFolder::read("cliente.tmr"), encode_cliente(TCliente{}));
    EXPECT_EQ(folder.names(), (Names{"cliente.tmr", "dados.tmr", "regmed.txt", "regout.txt"}));
  }

  FakeMemo memo;
  std::string dados_novos;  // what the conversion writes to "dados.tmr"
};

TEST_F(ConversionFailures, MissingUnitsFileLeavesTheMemoEmpty) {
  std::remove("regmed.txt");
  EXPECT_EQ(failure<rtl::EFOpenError>(),
            "Cannot open file \"" + rtl::full_path("regmed.txt") + "\". No such file or directory");
  EXPECT_TRUE(memo.lines().empty());
  EXPECT_EQ(TempFolder::read("dados.tmr"), kDadosAntigos);
  EXPECT_EQ(state.cliente.tabela_criada, 0);
  EXPECT_TRUE(progress.shown);
  EXPECT_EQ(progress.caption, "Convertendo arquivo de produtos...");
}

TEST_F(ConversionFailures, UnitsFileHeldOpenByAnotherProgram) {
  // The units file is the first one the conversion opens, so failing open number 1 hits it and not
  // the product list.
  rtl::faults::fail(Op::Open, 1, EACCES);
  EXPECT_EQ(failure<rtl::EFOpenError>(),
            "Cannot open file \"" + rtl::full_path("regmed.txt") + "\". Permission denied");
  EXPECT_TRUE(memo.lines().empty());
  expect_no_file_written();
}

// Units are read before the product list is opened, so a failure there leaves both of them in the
// memo and in the state.
TEST_F(ConversionFailures, MissingProductListLeavesTheUnitsRead) {
  std::remove("regout.txt");
  EXPECT_EQ(failure<rtl::EFOpenError>(),
            "Cannot open file \"" + rtl::full_path("regout.txt") + "\". No such file or directory");
  EXPECT_EQ(memo.lines(), (std::vector<std::string>{"UN UNIDADE", "CX CAIXA"}));
  EXPECT_EQ(state.total_unidades, 2);
  ASSERT_EQ(state.unidades.size(), 2u);
  EXPECT_EQ(state.unidades[1].descricao.str(), "CAIXA");
  EXPECT_EQ(TempFolder::read("dados.tmr"), kDadosAntigos);
  EXPECT_EQ(state.cliente.tabela_criada, 0);
}

TEST_F(ConversionFailures, AReadOnlyWorkingFileIsNotReplaced) {
  ASSERT_EQ(::chmod("dados.tmr", 0444), 0);
  EXPECT_EQ(failure<rtl::EInOutError>(), "File access denied");
  expect_no_file_written();
  EXPECT_EQ(state.cliente.tabela_criada, 0);
  // A failed conversion keeps its tables in memory; one that succeeds empties them.
  EXPECT_EQ(state.produtos.size(), 3000u);
  EXPECT_EQ(state.unidades.size(), 2u);
  EXPECT_EQ(progress.caption, "Gravando dados dos produtos...");
  EXPECT_TRUE(progress.shown);
}

TEST_F(ConversionFailures, AFullDiskInTheMiddleOfTheWorkingFileLeavesItWhole) {
  // 1999 lines have gone out when the disk fills, yet the old "dados.tmr" must read back
  // unchanged, so the new text may not be written over it in place.
  rtl::faults::fail(Op::Write, 2000, ENOSPC);
  EXPECT_EQ(failure<rtl::EInOutError>(), "Disk full");
  expect_no_file_written();
  EXPECT_EQ(state.cliente.tabela_criada, 0);
  EXPECT_EQ(state.produtos.size(), 3000u);
  EXPECT_EQ(progress.caption, "Gravando dados dos produtos...");
}

// "dados.tmr" is complete before the header is written, so this failure leaves the new products on
// the medium beside a header that still says 0.
TEST_F(ConversionFailures, TheHeaderFileCannotBeCreated) {
  ASSERT_EQ(::chmod("cliente.tmr", 0444), 0);
  EXPECT_EQ(failure<rtl::EInOutError>(), "File access denied");
  EXPECT_EQ(TempFolder::read("dados.tmr"), dados_novos);
  // Not converted while the medium says otherwise: the next command converts again.
  EXPECT_EQ(state.cliente.tabela_criada, 0);
  EXPECT_EQ(TempFolder::read("cliente.tmr"), encode_cliente(TCliente{}));
  EXPECT_EQ(state.produtos.size(), 3000u);
}

TEST_F(ConversionFailures, TheHeaderFileCannotBeWritten) {
  rtl::faults::fail(Op::Write, 3000 + 1, ENOSPC);  // after every line of the working file
  EXPECT_EQ(failure<rtl::EInOutError>(), "Disk full");
  EXPECT_EQ(TempFolder::read("dados.tmr"), dados_novos);
  EXPECT_EQ(state.cliente.tabela_criada, 0);
  EXPECT_EQ(TempFolder::read("cliente.tmr"), encode_cliente(TCliente{}));
  EXPECT_EQ(folder.names(), (Names{"cliente.tmr", "dados.tmr", "regmed.txt", "regout.txt"}));
}

}  // namespace
