// "Impressão da &Proposta final": nothing priced, the two confirmation
// wordings, "regin.txt" written before the run, the engine's settings, the
// preview and the printer, and what Cancel or a failed write leaves behind.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/rtl/faults.h"
#include "platform/vcl/menu.h"
#include "platform/vcl/progress_bar.h"
#include "report/test_printers.h"
#include "report_commands.h"
#include "reports/proposal_totals.h"
#include "support/fault_guard.h"

namespace {

const QString kNothingPriced = QString::fromUtf8("Não foi cotado nenhum produto!");
const QString kFirstIssue = QString::fromUtf8("Voce Já finalizou a sua proposta oficial?");
const QString kReissue = QString::fromUtf8(
    "Voce Já emitiu uma proposta oficial. Deseja reemiti-la?\r\r"
    "Voce deverá inutilizar a proposta emitida anteriormente!");
const QString kGravando = QString::fromUtf8("Gravando proposta final de preços...");

// Three products, the first and the last priced.
const std::string kTwoPriced =
    "1041,1,PAPEL SULFITE A4 75G/M2,RESMA,250.000,ALFA,18.5000\r\n"
    "1043,1,PAPEL SULFITE OFICIO 75G/M2,RESMA,40.000,,0.0000\r\n"
    "1050,1,CANETA ESFEROGRAFICA AZUL,CAIXA,30.500,BIC,2.2500\r\n";
// Only priced products get a line. The price keeps its four decimals while the quantity loses its
// trailing zeros: 250.000 becomes 250 and 30.500 becomes 30.5.
const std::string kTwoPricedRegin =
    "1041,18.5000,\"ALFA\",250\r\n"
    "1050,2.2500,\"BIC\",30.5\r\n";

// Its price and brand differ from those of the working file, so a test can tell whether the
// earlier proposal was kept or replaced.
const std::string kEarlierRegin = "1041,9.9900,\"ANTERIOR\",250\r\n";

// Runs the final proposal through its menu item. A test first prepares the working file, the
// scripted dialogs and any planned answer or fault, then calls choose and compares the messages,
// regin.txt and the tables left in the state.
class FinalProposalCommand : public ReportCommands {
 protected:
  FaultGuard fault_guard;

  // The click returns only when the command has ended, with its dialogs answered inside it, so
  // everything scripted must be in place before this call.
  void choose() { form().Propostafinal1->click(); }

  void expect_one_confirmation(const QString& text) {
    // A fatal failure leaves only this helper: it protects the indexing below, but the calling
    // test goes on.
    ASSERT_EQ(window.modals.messages.size(), 1u);
    EXPECT_EQ(window.modals.messages[0].caption, QStringLiteral("Confirm"));
    EXPECT_EQ(window.modals.messages[0].text, text);
    EXPECT_EQ(window.modals.messages[0].buttons, vcl::MessageButtons::OkCancel);
  }

  void expect_tables_released() {
    EXPECT_TRUE(state().produtos.empty());
    EXPECT_TRUE(state().descricoes_rel.empty());
  }

  // Printed output lands in this file, so a run without a preview can be checked by its contents.
  FilePrinter printer{QStringLiteral("proposta.pdf")};
};

TEST_F(FinalProposalCommand, NothingPricedSaysSoAndWritesNothing) {
  // A zero price and a negative one both count as unpriced, and the brand on the first line
  // changes nothing.
  converted_with(
      "1041,1,PAPEL,RESMA,250.000,ALFA,0.0000\r\n"
      "1043,1,CANETA,CAIXA,40.000,,-3.0000\r\n");
  choose();

  ASSERT_EQ(window.modals.messages.size(), 1u);
  EXPECT_EQ(window.modals.messages[0].caption, QStringLiteral("Information"));
  EXPECT_EQ(window.modals.messages[0].text, kNothingPriced);
  EXPECT_TRUE(script.shown.empty());
  EXPECT_FALSE(rtl::file_exists("regin.txt"));
  EXPECT_EQ(state().codigo_erro, 1);
  EXPECT_EQ(state().valor_total_proposta, 0);
  // No product was added, so the sum is left at the offset it starts from.
  EXPECT_EQ(state().soma_validacao, static_cast<double>(kValidationOffset));
  // The search for a price went past both products, which leaves the index at 2.
  EXPECT_EQ(state().atual, 2);
  expect_tables_released();
}

TEST_F(FinalProposalCommand, AnEmptyTableSaysNothingIsPriced) {
  converted_with("");
  choose();
  ASSERT_EQ(window.modals.messages.size(), 1u);
  EXPECT_EQ(window.modals.messages[0].text, kNothingPriced);
  EXPECT_TRUE(script.shown.empty());
}

TEST_F(FinalProposalCommand, ConvertsFirstSoAPricedWorkingFileCountsForNothing) {
  // The prices are there, but the flag below is still 0, so the command converts the product file
  // first and the conversion replaces this table with an unpriced one.
  TempFolder::write("dados.tmr", kTwoPriced);
  ASSERT_EQ(state().cliente.tabela_criada, 0);
  choose();
  EXPECT_EQ(state().cliente.tabela_criada, 1);
  ASSERT_EQ(window.modals.messages.size(), 1u);
  EXPECT_EQ(window.modals.messages[0].text, kNothingPriced);
  EXPECT_FALSE(rtl::file_exists("regin.txt"));
}

TEST_F(FinalProposalCommand, FirstIssueWritesTheFileThenPreviewsTheProposal) {
  converted_with(kTwoPriced);
  expect_setup(QDialog::Accepted, "destPreview");
  expect_preview();
  choose();

  EXPECT_TRUE(script.finished());
  expect_one_confirmation(kFirstIssue);
  // The at_setup values are taken while Output Options is open, so this shows the file on disk
  // before the user has chosen anything there.
  EXPECT_TRUE(at_setup.regin_written) << "written before the run";
  EXPECT_EQ(at_setup.title, QStringLiteral("Output Options"));
  EXPECT_EQ(at_setup.tipo_relatorio, "P");
  EXPECT_EQ(at_setup.orientation, report::poLandScape);
  EXPECT_EQ(at_setup.default_dest, report::rdPrinter);
  EXPECT_FALSE(at_setup.preview_preselected) << "the printer is preselected";
  EXPECT_EQ(at_setup.units, report::unCM);
  EXPECT_TRUE(at_setup.maximised);
  // All three products are loaded for the run; the unpriced one is left out only when the page is
  // made.
  EXPECT_EQ(at_setup.produtos, 3u);
  EXPECT_TRUE(preview_maximised);
  EXPECT_EQ(TempFolder::read("regin.txt"), kTwoPricedRegin);

  // 250 x 18.5 plus 30.5 x 2.25 cut to 68.62; 1041 x 18.5 + 1050 x 2.25 is
  // 21621, and the offset brings the code to 69892.
  EXPECT_EQ(state().valor_total_proposta, 4693.62);
  EXPECT_EQ(state().soma_validacao, static_cast<double>(21621 + kValidationOffset));
  ASSERT_EQ(pages.pages.size(), 1u);
  EXPECT_EQ(pages.orientation, report::poLandScape);
  const QStringList texts = texts_of_page(0);
  for (const char* shown : {"1041", "1050", "18,5000", "4.625,00", "68,62", "BIC", "4.693,62",
                            "69892", "Validade da proposta 60 dias."})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(shown))) << shown;
  EXPECT_FALSE(texts.contains("1043")) << "unpriced";
  EXPECT_EQ(texts.back(), QString::fromUtf8("página   1"));

  // The progress window is hidden at the end but keeps its last caption and value, which tells
  // that the writing step ran through to 100.
  EXPECT_FALSE(barra.isVisible());
  EXPECT_EQ(barra.windowTitle(), kGravando);
  EXPECT_EQ(barra.ProgressBar1->value(), 100);
  expect_tables_released();
}

TEST_F(FinalProposalCommand, ThePreselectedPrinterPrintsWithoutAPreview) {
  converted_with(kTwoPriced);
  // No destination is named, so the dialog is accepted with the printer it preselects.
  expect_setup(QDialog::Accepted);
  choose();

  EXPECT_TRUE(script.finished());
  // Output Options is the only dialog shown; a preview would have added a second entry.
  EXPECT_EQ(script.shown, std::vector<QString>{QStringLiteral("outputOptions")});
  EXPECT_FALSE(at_setup.preview_preselected);
  EXPECT_FALSE(TempFolder::read("proposta.pdf").empty());
  EXPECT_EQ(TempFolder::read("regin.txt"), kTwoPricedRegin);
  expect_tables_released();
}

TEST_F(FinalProposalCommand, TheSecondIssueAsksWithTheReissueWordingAndRewritesTheFile) {
  converted_with(kTwoPriced);
  // Cancelling here still leaves regin.txt behind, and its presence is what turns the next run
  // into a reissue.
  expect_setup(QDialog::Rejected);
  choose();
  expect_one_confirmation(kFirstIssue);

  // A different product and price make sure that the file compared at the end comes from the
  // second run.
  TempFolder::write("dados.tmr", "1043,1,PAPEL,RESMA,40.000,GAMA,3.0000\r\n");
  // The helper expects exactly one message, so the first confirmation is removed before the second
  // run.
  window.modals.messages.clear();
  expect_setup(QDialog::Rejected);
  choose();
  expect_one_confirmation(kReissue);
  EXPECT_EQ(TempFolder::read("regin.txt"), "1043,3.0000,\"GAMA\",40\r\n");
  EXPECT_TRUE(script.finished());
}

TEST_F(FinalProposalCommand, AnEarlierFileInAnyLetterCaseAsksForAReissue) {
  converted_with(kTwoPriced);
  // The earlier file is found whatever the case of its name, and the new contents go under the
  // name it already has.
  TempFolder::write("Regin.TXT", kEarlierRegin);
  expect_setup(QDialog::Rejected);
  choose();
  expect_one_confirmation(kReissue);
  EXPECT_EQ(TempFolder::read("Regin.TXT"), kTwoPricedRegin) << "replaced under its own name";
  // The standard library looks for this exact name, so on a case-sensitive disk a second file
  // would be noticed.
  EXPECT_FALSE(std::filesystem::exists("regin.txt")) << "no second file beside it";
}

TEST_F(FinalProposalCommand, CancelAtTheConfirmationWritesAndPrintsNothing) {
  converted_with(kTwoPriced);
  TempFolder::write("regin.txt", kEarlierRegin);
  window.modals.answers = {vcl::mrCancel};
  choose();

  expect_one_confirmation(kReissue);
  EXPECT_TRUE(script.shown.empty());
  EXPECT_EQ(TempFolder::read("regin.txt"), kEarlierRegin);
  // The report type is set only after the confirmation, so a cancelled command must not have
  // reached that step.
  EXPECT_NE(state().tipo_relatorio, "P");
  expect_tables_released();
}

TEST_F(FinalProposalCommand, CancelInOutputOptionsKeepsTheNewFileAndReleasesTheTables) {
  converted_with(kTwoPriced);
  expect_setup(QDialog::Rejected);
  choose();

  EXPECT_TRUE(script.finished());
  EXPECT_EQ(script.shown, std::vector<QString>{QStringLiteral("outputOptions")});
  EXPECT_EQ(window.modals.messages.size(), 1u) << "only the confirmation";
  EXPECT_EQ(TempFolder::read("regin.txt"), kTwoPricedRegin);
  expect_tables_released();
}

TEST_F(FinalProposalCommand, CancelInReportStatusEndsSilentlyWithTheFileAndTheTables) {
  converted_with(kTwoPriced);
  cancel_in_status();
  choose();

  EXPECT_TRUE(script.finished());
  EXPECT_EQ(window.modals.messages.size(), 1u) << "only the confirmation";
  EXPECT_EQ(status_window(), nullptr);
  EXPECT_EQ(TempFolder::read("regin.txt"), kTwoPricedRegin);
  // Cancel in the status window leaves the command at once, before its release step, whereas
  // Cancel in Output Options lets it go on to the release.
  EXPECT_EQ(state().produtos.size(), 3u) << "the release was skipped";
  EXPECT_FALSE(state().descricoes_rel.empty());
}

TEST_F(FinalProposalCommand, AFailedWriteKeepsTheEarlierFileAndRunsNothing) {
  converted_with(kTwoPriced);
  TempFolder::write("regin.txt", kEarlierRegin);
  // Planned once the earlier file is in place, so that the first write to fail is the one the
  // command makes. ENOSPC is what the error box reports as a full disk.
  rtl::faults::fail(rtl::faults::Op::Write, 1, ENOSPC);
  choose();

  ASSERT_EQ(window.modals.messages.size(), 2u);
  EXPECT_EQ(window.modals.messages[0].text, kReissue);
  EXPECT_EQ(window.modals.messages[1].caption, QStringLiteral("Tamirel"));
  EXPECT_EQ(window.modals.messages[1].text, QStringLiteral("Disk full."));
  EXPECT_EQ(window.modals.messages[1].icon, vcl::MessageIcon::Error);
  EXPECT_TRUE(script.shown.empty()) << "\"Output Options\" opened";
  // The earlier proposal must survive whole, so a failed write may not have cut it short or begun
  // to replace it.
  EXPECT_EQ(TempFolder::read("regin.txt"), kEarlierRegin);
  // The failure leaves the command in the middle of the write, so neither the release nor the
  // hiding of the progress window takes place.
  EXPECT_EQ(state().produtos.size(), 3u) << "the tables stay loaded";
  EXPECT_TRUE(barra.isVisible()) << "left on screen by the failed task";
  EXPECT_EQ(barra.windowTitle(), kGravando);
}

TEST_F(FinalProposalCommand, AFailedFirstIssueLeavesNoFileSoTheNextOneAsksAsTheFirst) {
  converted_with(kTwoPriced);
  rtl::faults::fail(rtl::faults::Op::Write, 1, ENOSPC);
  choose();
  ASSERT_EQ(window.modals.messages.size(), 2u);
  EXPECT_EQ(window.modals.messages[1].text, QStringLiteral("Disk full."));
  // A partial file left here would make the next run ask for a reissue of a proposal that was
  // never completed.
  EXPECT_FALSE(rtl::file_exists("regin.txt"));

  window.modals.messages.clear();
  // The planned fault was for one write only; Cancel stops this run at the confirmation, whose
  // wording is all that is compared.
  window.modals.answers = {vcl::mrCancel};
  choose();
  expect_one_confirmation(kFirstIssue);
}

}  // namespace
