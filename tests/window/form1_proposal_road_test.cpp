// The final proposal as a user reaches it: prices and brands typed on the
// entry screen, "Voltar", then "Impressão da &Proposta final" twice.
#include <gtest/gtest.h>

#include <string>

#include "entry_window.h"
#include "report/dialog_script.h"

namespace {

TEST(FinalProposalRoad, PricesTypedOnTheEntryScreenReachTheFileAndAReissueIsAsked) {
  EntryWindow w(
      "1,1,CANETA,UNIDADE,3.000,,0.0000\r\n"
      "2,1,LAPIS,CAIXA,1.000,,0.0000\r\n"
      "3,1,CLIPE,CAIXA,2.000,,0.0000\r\n");
  w.cotacao_geral();
  // The second product gets neither price nor brand and has to be absent from the proposal file.
  const char* prices[] = {"1,5", "", "0,25"};
  const char* brands[] = {"alfa, ltda", "", "\"gama\"  "};
  for (int i = 0; i < 3; ++i) w.price_with_keyboard(prices[i], brands[i]);
  ASSERT_EQ(w.form().state.modo_ajuda, Screen::HeaderDisplay) << "back in the header display";

  DialogScript script(w.window.modals);
  // Each of the two commands gets one cancelled "Output Options"; script.finished() below confirms
  // that both were used.
  for (int issue = 0; issue < 2; ++issue)
    script.then(QStringLiteral("outputOptions"), [](QDialog&) { return int(QDialog::Rejected); });
  w.form().Propostafinal1->click();
  // Cancel does not undo the file, which is written before the dialog. Product 2 is left out, the
  // blanks after "gama" are dropped, and its own quotes stay inside the added ones without being
  // doubled. Prices have a decimal point and quantities no decimals.
  EXPECT_EQ(TempFolder::read("regin.txt"),
            "1,1.5000,\"ALFA, LTDA\",3\r\n"
            "3,0.2500,\"\"GAMA\"\",2\r\n");
  w.form().Propostafinal1->click();

  EXPECT_TRUE(script.finished());
  ASSERT_EQ(w.window.modals.messages.size(), 2u);
  EXPECT_EQ(w.window.modals.messages[0].text,
            QString::fromUtf8("Voce Já finalizou a sua proposta oficial?"));
  EXPECT_TRUE(w.window.modals.messages[1].text.startsWith(
      QString::fromUtf8("Voce Já emitiu uma proposta oficial. Deseja reemiti-la?")));
}

}  // namespace
