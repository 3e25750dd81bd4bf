// The program's three reports printed as a user prints them, to a real queue:
// the final proposal from "Output Options", the listing and the price check
// from their preview's "Print...".
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "platform/report/preview_dialog.h"
#include "platform/vcl/application.h"
#include "print_service/print_service.h"
#include "window/entry_window.h"

namespace {

constexpr const char* kProducts =
    "1,1,CANETA ESFEROGRAFICA AZUL,UNIDADE,3.000,,0.0000\r\n"
    "2,1,LAPIS PRETO NUMERO DOIS,CAIXA,1.000,,0.0000\r\n";

class ProgramPrint : public PrintService {
 protected:
  // Two products priced and branded on the entry screen, back in the header
  // display.
  void price_the_products() {
    w.cotacao_geral();
    w.price_with_keyboard(QStringLiteral("1234,5"), QStringLiteral("MARCA BEM COMPRIDA LTDA"));
    w.price_with_keyboard(QStringLiteral("0,25"), QStringLiteral("OUTRA MARCA"));
    ASSERT_EQ(w.form().state.modo_ajuda, Screen::HeaderDisplay);
  }

  // The report that the preview shows, printed from it; what it showed is
  // kept in `shown`.
  void print_from_the_preview(vcl::MenuItem* command) {
    DialogScript script(w.window.modals);
    script.then(QStringLiteral("outputOptions"), [](QDialog&) { return int(QDialog::Accepted); });
    script.then(QStringLiteral("reportPreview"), [&](QDialog& preview) {
      shown = static_cast<report::PreviewDialog&>(preview).document();
      child<QPushButton>(preview, "printReport")->click();
      return int(QDialog::Accepted);
    });
    script.then(QStringLiteral("printDialog"), [](QDialog&) { return int(QDialog::Accepted); });
    command->click();
    EXPECT_TRUE(script.finished());
  }

  EntryWindow w{kProducts};
  report::Document shown;
};

TEST_F(ProgramPrint, TheFinalProposalComesOutLandscapeAndWhole) {
  price_the_products();
  // What the proposal prints is what its preview shows: a first issue to the
  // preview records it, the reissue goes to the printer.
  {
    DialogScript script(w.window.modals);
    script.then(QStringLiteral("outputOptions"), [](QDialog& dialog) {
      child<QRadioButton>(dialog, "destPreview")->setChecked(true);
      return int(QDialog::Accepted);
    });
    script.then(QStringLiteral("reportPreview"), [&](QDialog& preview) {
      shown = static_cast<report::PreviewDialog&>(preview).document();
      return int(QDialog::Accepted);
    });
    w.form().Propostafinal1->click();
    EXPECT_TRUE(script.finished());
  }
  ASSERT_EQ(shown.orientation, report::poLandScape);
  {
    DialogScript script(w.window.modals);
    script.then(QStringLiteral("outputOptions"), [&](QDialog& dialog) {
      EXPECT_TRUE(child<QRadioButton>(dialog, "destPrinter")->isChecked());
      EXPECT_EQ(child<QLabel>(dialog, "printerName")->text(), queue);
      return int(QDialog::Accepted);
    });
    w.form().Propostafinal1->click();
    EXPECT_TRUE(script.finished());
  }
  expect_printed_whole(queue, shown);
}

struct PreviewedReport {
  const char* name;
  vcl::MenuItem* TForm1::*command;
  report::PageOrientation orientation;
};

class PrintedFromThePreview : public ProgramPrint,
                              public ::testing::WithParamInterface<PreviewedReport> {};

TEST_P(PrintedFromThePreview, ComesOutInItsOrientationAndWhole) {
  price_the_products();
  print_from_the_preview(w.form().*GetParam().command);
  ASSERT_EQ(shown.orientation, GetParam().orientation);
  expect_printed_whole(queue, shown);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, PrintedFromThePreview,
    ::testing::Values(PreviewedReport{"PriceCheck", &TForm1::Conferncia1, report::poLandScape},
                      PreviewedReport{"Listing", &TForm1::Listagem1, report::poPortrait}),
    [](const auto& info) { return std::string(info.param.name); });

// With the print server stopped while "Output Options" is open, OK ends in the
// error box instead of returning as if printed, and the program goes on.
TEST_F(ProgramPrint, TheFinalProposalToAStoppedServerSaysItWasNotPrinted) {
  price_the_products();
  DialogScript script(w.window.modals);
  script.then(QStringLiteral("outputOptions"), [this](QDialog&) {
    server->stop();
    return int(QDialog::Accepted);
  });
  w.form().Propostafinal1->click();
  EXPECT_TRUE(script.finished());
  ASSERT_FALSE(w.window.modals.messages.empty());
  const vcl::MessageRequest& box = w.window.modals.messages.back();
  EXPECT_EQ(box.caption, vcl::application_title());
  EXPECT_EQ(box.icon, vcl::MessageIcon::Error);
  EXPECT_EQ(box.text,
            QStringLiteral("The report was not printed on %1. The print service does not answer.")
                .arg(queue));
  EXPECT_EQ(w.form().state.modo_ajuda, Screen::HeaderDisplay) << "back in the header display";
}

}  // namespace
