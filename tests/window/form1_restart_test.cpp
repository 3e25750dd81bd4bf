// "R&ecomeçar" and the conversion under the real help memo and progress window.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "data/header_record.h"
#include "main_window.h"
#include "platform/rtl/faults.h"
#include "platform/rtl/file_names.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/menu.h"
#include "support/fault_guard.h"
#include "window/tbarra.h"

namespace {

const QString kQuestion = QStringLiteral("Voce deseja limpar todas as cotações?");
const QString kDone = QStringLiteral("Todas as cotações foram apagadas!");

// The second row has a comma inside its supplier, "BETA, LTDA", so a plain split at commas gives
// eight pieces instead of seven. Both rows carry a price, which lets a test tell the old file from
// a rebuilt one.
const std::string kPriced =
    "1,1,CANETA AZUL,UNIDADE,12.500,ALFA,1.2500\r\n"
    "2,1,CAIXA DE CLIPES,CAIXA,3.000,BETA, LTDA,0.7500\r\n";
const std::string kRegin = "     1,1.2500,\"ALFA\",12.5\r\n";

class Restart : public ::testing::Test {
 protected:
  // The members are constructed before this body runs, so the window already exists when the files
  // are replaced.
  Restart() {
    window.form->set_progress_window(&barra);
    // The fixture's delivered files take the sample's place, under the sample's names.
    TempFolder::write("REGMED.TXT", TempFolder::read(fixture("diskette/regmed.txt")));
    TempFolder::write("REGOUT.TXT", TempFolder::read(fixture("diskette/regout.txt")));
    TempFolder::write("dados.tmr", kPriced);
    TempFolder::write("regin.txt", kRegin);
  }
  FaultGuard fault_guard;

  static std::string fixture(const std::string& name) {
    return std::string(TAMIREL_FIXTURES) + "/conversion/" + name;
  }
  // Reads the flag back from disk and not from the form's state, so a test can tell a flag that
  // was stored from one that was only set in memory.
  static std::int32_t flag_in_file() {
    return decode_cliente(TempFolder::read("cliente.tmr")).tabela_criada;
  }
  TForm1& form() { return *window.form; }

  // The answer has to be queued before the click, because the whole run, boxes included, is over
  // when click() returns. The callers check files and messages straight after it.
  void choose_restart(int answer) {
    window.modals.answers = {answer};
    form().Recomear1->click();
  }

  MainWindow window;
  Tbarra barra;
};

TEST_F(Restart, OkRebuildsTheWorkingFilesUnderTheProgressWindow) {
  // Starting from 0 proves that the 1 read later was written by the restart.
  ASSERT_EQ(flag_in_file(), 0);
  form().Memo1->show();
  choose_restart(vcl::mrOk);
  EXPECT_EQ(TempFolder::read("dados.tmr"), TempFolder::read(fixture("dados.tmr")));
  EXPECT_EQ(flag_in_file(), 1);
  EXPECT_EQ(form().state.cliente.tabela_criada, 1);
  EXPECT_EQ(TempFolder::read("regin.txt"), kRegin);
  EXPECT_TRUE(form().Memo1->isHidden());
  EXPECT_FALSE(barra.isVisible());
  // The title outlives the hiding of the window, so it tells which stage the conversion reached
  // last.
  EXPECT_EQ(barra.windowTitle(), QStringLiteral("Gravando dados dos produtos..."));
  ASSERT_EQ(window.modals.messages.size(), 2u);
  EXPECT_EQ(window.modals.messages[0].caption, QStringLiteral("Confirm"));
  EXPECT_EQ(window.modals.messages[0].text, kQuestion);
  EXPECT_EQ(window.modals.messages[0].buttons, vcl::MessageButtons::OkCancel);
  EXPECT_EQ(window.modals.messages[1].caption, QStringLiteral("Information"));
  EXPECT_EQ(window.modals.messages[1].text, kDone);
  EXPECT_EQ(form().state.modo_ajuda, Screen::HeaderDisplay);
}

// The memo's own word wrap, at its width and font, breaks the wide units line
// in two, and each piece is a unit.
TEST_F(Restart, TheMemoHoldsTheUnitsFileWrappedAtItsWidth) {
  choose_restart(vcl::mrOk);
  // The count stays in the state after the conversion, while the tables themselves are emptied, as
  // the last two checks show.
  EXPECT_EQ(form().state.total_unidades, 13);
  const std::vector<std::string> lines = form().Memo1->displayed_lines();
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "UN UNIDADE");
  // rfind with position 0 can match only at the start, so a result of 0 means that the line begins
  // with this text.
  EXPECT_EQ(lines[10].rfind("ZZ_CONTINUACAO", 0), 0u);
  EXPECT_TRUE(form().state.unidades.empty());
  EXPECT_TRUE(form().state.produtos.empty());
}

// The help is hidden whichever answer is given. After Cancel the question stays the only box, and
// the three files keep their bytes.
TEST_F(Restart, CancelChangesNoFileAndHidesTheHelp) {
  const std::string cliente = TempFolder::read("cliente.tmr");
  form().Memo1->show();
  choose_restart(vcl::mrCancel);
  EXPECT_EQ(TempFolder::read("dados.tmr"), kPriced);
  EXPECT_EQ(TempFolder::read("cliente.tmr"), cliente);
  EXPECT_EQ(TempFolder::read("regin.txt"), kRegin);
  EXPECT_TRUE(form().Memo1->isHidden());
  ASSERT_EQ(window.modals.messages.size(), 1u);
  EXPECT_EQ(window.modals.messages[0].text, kQuestion);
  EXPECT_EQ(form().state.cliente.tabela_criada, 0);
}

// The file is removed in capitals, but the box names it in lower case with its full path. The
// title still belongs to the converting stage, so the failure comes before the product data is
// written, and dados.tmr keeps its priced rows.
TEST_F(Restart, AMissingUnitsFileEndsInTheErrorBoxWithoutTheInformation) {
  std::remove("REGMED.TXT");
  choose_restart(vcl::mrOk);
  ASSERT_EQ(window.modals.messages.size(), 2u);
  EXPECT_EQ(window.modals.messages[1].caption, QStringLiteral("Tamirel"));
  EXPECT_EQ(window.modals.messages[1].text,
            QString::fromStdString("Cannot open file \"" + rtl::full_path("regmed.txt") +
                                   "\". No such file or directory."));
  EXPECT_EQ(TempFolder::read("dados.tmr"), kPriced);
  EXPECT_EQ(form().Memo1->displayed_lines(), std::vector<std::string>{});
  EXPECT_TRUE(barra.isVisible());
  EXPECT_EQ(barra.windowTitle(), QStringLiteral("Convertendo arquivo de produtos..."));
}

TEST_F(Restart, AFullDiskLeavesThePricesWholeAndSaysSo) {
  // The fifth write is the one that fails, so the error strikes after output has begun. The priced
  // rows must survive that, which they would not if dados.tmr were cut short before its
  // replacement was complete.
  rtl::faults::fail(rtl::faults::Op::Write, 5, ENOSPC);
  choose_restart(vcl::mrOk);
  ASSERT_EQ(window.modals.messages.size(), 2u);
  EXPECT_EQ(window.modals.messages[1].text, QStringLiteral("Disk full."));
  EXPECT_EQ(TempFolder::read("dados.tmr"), kPriced);
  // The flag must stay 0 here, or the header would claim a table that was never finished.
  EXPECT_EQ(flag_in_file(), 0);
  EXPECT_TRUE(barra.isVisible());
  EXPECT_EQ(barra.windowTitle(), QStringLiteral("Gravando dados dos produtos..."));
}

}  // namespace
