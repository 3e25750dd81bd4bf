// "&Listagem de produtos" and "&Conferência de preços": conversion, loads,
// the test for a priced product, the engine's settings and run, the release,
// what Cancel in "Output Options" or in "Report Status" leaves behind, and a
// failure of the conversion or of the load.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "data/header_record.h"
#include "platform/rtl/faults.h"
#include "platform/rtl/file_names.h"
#include "platform/vcl/label.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/menu.h"
#include "report_commands.h"
#include "support/fault_guard.h"

namespace {

const QString kNothingPriced = QString::fromUtf8("Não foi cotado nenhum produto!");

// Three products of the sample's codes; the second one priced.
const std::string kOnePriced =
    "1041,1,PAPEL SULFITE A4 75G/M2,RESMA,250.000,,0.0000\r\n"
    "1043,2,PAPEL SULFITE OFICIO 75G/M2,RESMA,40.000,ALFA,18.5000\r\n"
    "1050,3,CANETA ESFEROGRAFICA AZUL,CAIXA,30.000,,0.0000\r\n";

TEST_F(ReportCommands, ListingConvertsLoadsRunsAndReleases) {
  // A priced working file that the conversion must replace before the load.
  TempFolder::write("dados.tmr", kOnePriced);
  // Zero means that the product list has not been converted yet, so the command converts before it
  // loads. Afterwards the flag is expected to be 1 both in memory and in cliente.tmr.
  ASSERT_EQ(state().cliente.tabela_criada, 0);
  expect_setup(QDialog::Accepted);
  expect_preview();
  form().Listagem1->click();

  EXPECT_TRUE(script.finished());
  EXPECT_EQ(at_setup.title, QStringLiteral("Output Options"));
  // The at_setup values describe the moment when "Output Options" is open. They cannot be read
  // after the command, because the tables are empty by then.
  EXPECT_EQ(at_setup.produtos, 33u) << "the converted sample, loaded with \"P\"";
  EXPECT_EQ(at_setup.descricoes_rel, 32u);
  EXPECT_EQ(at_setup.tipo_relatorio, "L");
  EXPECT_EQ(at_setup.orientation, report::poPortrait);
  EXPECT_TRUE(at_setup.maximised);
  EXPECT_TRUE(at_setup.preview_preselected);
  EXPECT_TRUE(preview_maximised);
  EXPECT_EQ(state().cliente.tabela_criada, 1);
  EXPECT_EQ(decode_cliente(TempFolder::read("cliente.tmr")).tabela_criada, 1);

  ASSERT_FALSE(pages.pages.empty());
  const QStringList first = texts_of_page(0);
  // The page starts with the texts of the main window's own labels, the process and its type
  // joined on one line.
  EXPECT_EQ(first.mid(0, 3),
            (QStringList{form().cidade->text(), form().fornecedor->text(),
                         form().processo->text() + "   -   " + form().tipo->text()}));
  EXPECT_EQ(first.value(0), QString::fromUtf8("São Joaquim do Arapiraí"));
  // The accent shows where the row came from: the working file written above spells it OFICIO, and
  // the converted list OFÍCIO.
  EXPECT_TRUE(first.contains(QString::fromUtf8("PAPEL SULFITE OFÍCIO 75G/M2")));
  EXPECT_FALSE(first.contains("18,50")) << "the conversion cleared every price";
  EXPECT_TRUE(window.modals.messages.empty());

  EXPECT_TRUE(state().produtos.empty()) << "released after the run";
  EXPECT_TRUE(state().descricoes_rel.empty());
  // The release empties the tables but leaves the count at its loaded value, so total_produtos
  // does not tell whether products are in memory.
  EXPECT_EQ(state().total_produtos, 33);
}

TEST_F(ReportCommands, ListingOfConvertedTablesReadsTheWorkingFile) {
  // With tables already converted the command skips the conversion, so the priced file is loaded
  // as it stands and is unchanged afterwards.
  converted_with(kOnePriced);
  expect_setup(QDialog::Accepted);
  expect_preview();
  form().Listagem1->click();

  ASSERT_EQ(pages.pages.size(), 1u);
  const QStringList texts = texts_of_page(0);
  EXPECT_TRUE(texts.contains("18,50"));
  // The second product's total: 40.000 x 18,50 = 740,00.
  EXPECT_TRUE(texts.contains("740,00"));
  EXPECT_EQ(TempFolder::read("dados.tmr"), kOnePriced);
  EXPECT_TRUE(state().produtos.empty());
}

// The listing has no test for a priced product, unlike the price check, and prints a zero price as
// 0,00.
TEST_F(ReportCommands, ListingRunsWithNothingPriced) {
  converted_with("1041,1,PAPEL,RESMA,250.000,,0.0000\r\n");
  expect_setup(QDialog::Accepted);
  expect_preview();
  form().Listagem1->click();
  EXPECT_TRUE(script.finished());
  EXPECT_TRUE(window.modals.messages.empty());
  EXPECT_TRUE(texts_of_page(0).contains("0,00"));
}

TEST_F(ReportCommands, PriceCheckWithNothingPricedSaysSoAndRunsNothing) {
  // Neither row counts as priced: a brand alone is not enough, and a price below zero is treated
  // like zero.
  converted_with(
      "1041,1,PAPEL,RESMA,250.000,ALFA,0.0000\r\n"
      "1043,2,CANETA,CAIXA,40.000,,-3.0000\r\n");
  form().Conferncia1->click();

  EXPECT_TRUE(script.shown.empty());
  ASSERT_EQ(window.modals.messages.size(), 1u);
  EXPECT_EQ(window.modals.messages[0].caption, QStringLiteral("Information"));
  EXPECT_EQ(window.modals.messages[0].text, kNothingPriced);
  EXPECT_EQ(window.modals.messages[0].buttons, vcl::MessageButtons::Ok);
  EXPECT_EQ(state().codigo_erro, 1);
  // The search for a priced product has gone past both rows, so atual ends at 2, one beyond the
  // last index, and codigo_erro holds 1 for "none found".
  EXPECT_EQ(state().atual, 2);
  // The tables loaded for the search are released even though no report ran.
  EXPECT_TRUE(state().produtos.empty());
  EXPECT_TRUE(state().descricoes_rel.empty());
}

TEST_F(ReportCommands, PriceCheckConvertsFirstSoAPricedWorkingFileCountsForNothing) {
  // The conversion replaces this file and clears its prices, so the 18.5000 is gone before the
  // search for a priced product begins.
  TempFolder::write("dados.tmr", kOnePriced);
  form().Conferncia1->click();
  EXPECT_TRUE(script.shown.empty());
  ASSERT_EQ(window.modals.messages.size(), 1u);
  EXPECT_EQ(window.modals.messages[0].text, kNothingPriced);
  EXPECT_EQ(state().cliente.tabela_criada, 1);
}

TEST_F(ReportCommands, PriceCheckWithOnePricedProductListsThemAllInLandscape) {
  converted_with(kOnePriced);
  expect_setup(QDialog::Accepted);
  expect_preview();
  form().Conferncia1->click();

  EXPECT_TRUE(script.finished());
  // One priced product is enough to reset the error code and let the report run.
  EXPECT_EQ(state().codigo_erro, 0);
  EXPECT_EQ(at_setup.produtos, 3u) << "loaded again for the run";
  EXPECT_EQ(at_setup.tipo_relatorio, "C");
  EXPECT_EQ(at_setup.orientation, report::poLandScape);
  EXPECT_TRUE(at_setup.maximised);
  EXPECT_TRUE(at_setup.preview_preselected);
  EXPECT_EQ(at_setup.units, report::unCM);
  EXPECT_TRUE(preview_maximised);
  EXPECT_TRUE(window.modals.messages.empty());

  const QStringList texts = texts_of_page(0);
  // 1041 and 1050 have no price and must be printed all the same: the price decides whether the
  // report runs, not which products it lists.
  for (const char* shown : {"1041", "1043", "1050", "18,5000", "740,00", "ALFA"})
    EXPECT_TRUE(texts.contains(shown)) << shown;
  EXPECT_TRUE(state().produtos.empty());
}

TEST_F(ReportCommands, EachRunMakesItsOwnSettings) {
  converted_with(kOnePriced);
  expect_setup(QDialog::Rejected);
  form().Conferncia1->click();
  ASSERT_EQ(at_setup.orientation, report::poLandScape);
  // Changes two settings between the runs. The listing must set them again itself; if it relied on
  // what the first run left, the checks on the preview would fail.
  form().RvSystem1.DefaultDest = report::rdPrinter;
  form().RvSystem1.SystemPreview.FormState = report::wsNormal;
  expect_setup(QDialog::Rejected);
  form().Listagem1->click();
  EXPECT_EQ(at_setup.orientation, report::poPortrait);
  EXPECT_TRUE(at_setup.maximised);
  EXPECT_TRUE(at_setup.preview_preselected);
  EXPECT_TRUE(script.finished());
}

TEST_F(ReportCommands, ListingThatConvertsLeavesTheUnitsFileInTheHelpOnView) {
  // The byte C3 must come out of the memo unchanged, since displayed_lines is compared byte by
  // byte.
  TempFolder::write("REGMED.TXT", "RM RESMA\r\nCX CAIXA\r\nGL GAL\xc3O\r\n");
  window.show();
  // The help text is loaded and checked first, so that the units found at the end can only have
  // replaced it during the command.
  form().Memo1->load_text(TempFolder::read("LEIAME.TXT"));
  form().Memo1->show();
  ASSERT_EQ(form().Memo1->displayed_lines().at(0), "TAMIREL - AJUDA DA TELA PRINCIPAL");
  expect_setup(QDialog::Accepted);
  expect_preview();
  form().Listagem1->click();

  EXPECT_TRUE(script.finished());
  EXPECT_EQ(state().cliente.tabela_criada, 1);
  EXPECT_TRUE(form().Memo1->isVisible());
  // The conversion reads the units file through this same memo. If the help is on view at that
  // moment, the user sees the units in place of the help text.
  EXPECT_EQ(form().Memo1->displayed_lines(),
            (std::vector<std::string>{"RM RESMA", "CX CAIXA", "GL GAL\xc3O"}));
}

// Cancel in either engine window, for either command.
struct Command {
  const char* name;
  // A pointer to member, since the form does not exist yet when the parameters are built; choose()
  // applies it to the fixture's own form.
  vcl::MenuItem* TForm1::*item;
};

class CancelledRun : public ReportCommands, public ::testing::WithParamInterface<Command> {
 protected:
  void choose() { (form().*GetParam().item)->click(); }
};

TEST_P(CancelledRun, CancelInOutputOptionsShowsNothingAndReleasesTheTables) {
  converted_with(kOnePriced);
  expect_setup(QDialog::Rejected);
  choose();

  EXPECT_TRUE(script.finished());
  // Just the one dialog was shown, so Cancel stops the command before any preview.
  EXPECT_EQ(script.shown, std::vector<QString>{QStringLiteral("outputOptions")});
  EXPECT_EQ(at_setup.produtos, 3u);
  EXPECT_TRUE(window.modals.messages.empty());
  EXPECT_TRUE(state().produtos.empty());
  EXPECT_TRUE(state().descricoes_rel.empty());
}

// Cancel at this point cuts the command off in the middle of its run, ahead of the release, so the
// three products stay in memory. Cancel in "Output Options" instead lets the command go on to its
// release.
TEST_P(CancelledRun, CancelInReportStatusEndsTheCommandSilentlyWithTheTablesLoaded) {
  converted_with(kOnePriced);
  cancel_in_status();
  choose();

  EXPECT_TRUE(script.finished());
  EXPECT_EQ(script.shown, std::vector<QString>{QStringLiteral("outputOptions")});
  EXPECT_TRUE(window.modals.messages.empty());
  EXPECT_EQ(status_window(), nullptr);
  EXPECT_EQ(state().produtos.size(), 3u) << "the release was skipped";
  EXPECT_FALSE(state().descricoes_rel.empty());
}

// The last argument turns each row's name into the end of the test's name, so the names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Commands, CancelledRun,
                         ::testing::Values(Command{"Listing", &TForm1::Listagem1},
                                           Command{"PriceCheck", &TForm1::Conferncia1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A failure of the conversion or of the load, for either command.
enum class Failure { UnitsFileMissing, WorkingFileNotFound, WorkingFileHeld };

// Pairs a command with the step that fails in it. The caption tells the two steps apart, because
// the conversion and the load each set their own on the progress window.
struct FailedStep {
  const char* name;
  vcl::MenuItem* TForm1::*item;
  Failure failure;
  const char* caption;  // the progress window's, left on screen by the failing step
};

class FailedRun : public ReportCommands, public ::testing::WithParamInterface<FailedStep> {
 protected:
  FaultGuard fault_guard;

  // Plans the row's failure and returns the text of its error box.
  QString plan() {
    switch (GetParam().failure) {
      case Failure::UnitsFileMissing:
        // The flag stays at 0 here, so the command does convert and stops at the missing file.
        std::remove("REGMED.TXT");
        return QString::fromStdString("Cannot open file \"" + rtl::full_path("regmed.txt") +
                                      "\". No such file or directory.");
      case Failure::WorkingFileNotFound:
        // With the flag at 1 the conversion is skipped, which makes the load's open of the working
        // file the first one and so the one that fails.
        state().cliente.tabela_criada = 1;
        rtl::faults::fail(rtl::faults::Op::Open, 1, ENOENT);
        return QStringLiteral("File not found.");
      case Failure::WorkingFileHeld:
        state().cliente.tabela_criada = 1;
        // Set up like the case before, but the error number differs, and with it the text of the
        // box: ENOENT gives "File not found." and EACCES "File access denied."
        rtl::faults::fail(rtl::faults::Op::Open, 1, EACCES);
        return QStringLiteral("File access denied.");
    }
    return QString();
  }

  // Tables that an earlier command left loaded.
  void previous_tables() {
    // The count of 11 does not match the single product, so a total recomputed from the table
    // would be noticed.
    TProduto anterior;
    anterior.nome = "ANTERIOR";
    state().produtos = {anterior};
    state().total_produtos = 11;
  }
};

TEST_P(FailedRun, EndsInTheErrorBoxWithoutARun) {
  TempFolder::write("dados.tmr", kOnePriced);
  const std::string cliente = TempFolder::read("cliente.tmr");
  previous_tables();
  // Called after the files and tables are set up, right before the command whose first open it may
  // make fail.
  const QString message = plan();
  // Read after plan(), which sets the flag to 1 in the cases where the load fails; the command
  // must leave it at that value.
  const std::int32_t flag = state().cliente.tabela_criada;
  (form().*GetParam().item)->click();

  ASSERT_EQ(window.modals.messages.size(), 1u);
  EXPECT_EQ(window.modals.messages[0].caption, QStringLiteral("Tamirel"));
  EXPECT_EQ(window.modals.messages[0].text, message);
  EXPECT_EQ(window.modals.messages[0].icon, vcl::MessageIcon::Error);
  EXPECT_EQ(window.modals.messages[0].buttons, vcl::MessageButtons::Ok);
  EXPECT_TRUE(script.shown.empty()) << "\"Output Options\" opened";

  // A failed step must leave the earlier tables whole: the product and the count are both still
  // the ones from previous_tables().
  ASSERT_EQ(state().produtos.size(), 1u);
  EXPECT_EQ(state().produtos[0].nome.str(), "ANTERIOR");
  EXPECT_EQ(state().total_produtos, 11);
  EXPECT_EQ(state().cliente.tabela_criada, flag);
  EXPECT_EQ(TempFolder::read("cliente.tmr"), cliente);
  EXPECT_EQ(TempFolder::read("dados.tmr"), kOnePriced);
  // The error interrupts the step before it hides the progress window, so the window stays on
  // screen with the caption of the step that failed.
  EXPECT_TRUE(barra.isVisible());
  EXPECT_EQ(barra.windowTitle(), QString::fromUtf8(GetParam().caption));
}

// Titles of the progress window during the conversion and during the load of the products.
const char kConvertendo[] = "Convertendo arquivo de produtos...";
const char kCarregando[] = "Carregando dados dos produtos...";

INSTANTIATE_TEST_SUITE_P(
    Steps, FailedRun,
    ::testing::Values(FailedStep{"ListingWithoutTheUnitsFile", &TForm1::Listagem1,
                                 Failure::UnitsFileMissing, kConvertendo},
                      FailedStep{"PriceCheckWithoutTheUnitsFile", &TForm1::Conferncia1,
                                 Failure::UnitsFileMissing, kConvertendo},
                      FailedStep{"ListingWithTheWorkingFileNotFound", &TForm1::Listagem1,
                                 Failure::WorkingFileNotFound, kCarregando},
                      FailedStep{"PriceCheckWithTheWorkingFileHeldByAnotherProgram",
                                 &TForm1::Conferncia1, Failure::WorkingFileHeld, kCarregando}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
