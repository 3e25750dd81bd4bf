#include <QString>

#include "data/priced.h"
#include "platform/rtl/file_names.h"
#include "platform/vcl/menu.h"
#include "platform/vcl/modals.h"
#include "reports/final_proposal_file.h"
#include "reports/proposal_totals.h"
#include "window/form1.h"

// "Impressão da &Proposta final": the totals, the confirmation, "regin.txt",
// then the run with the printer preselected.
//
// What each way out leaves: nothing priced or Cancel at the confirmation
// writes nothing; Cancel in "Output Options" leaves the new "regin.txt" and
// releases the tables; Cancel in "Report Status" ends the command with a
// silent abort, which skips the release. A failed write of "regin.txt" ends
// it in the error box with the earlier file whole, so only a file that was
// written whole asks for a reissue next time.
void TForm1::Propostafinal1Click() {
  ensure_converted();
  carrega_matriz("P");
  compute_proposal_totals(state);
  flag_nothing_priced(state);
  if (state.codigo_erro == 1) {
    vcl::show_information(QString::fromUtf8("Não foi cotado nenhum produto!"));
  } else {
    const QString question = rtl::file_exists(kProposalFile)
                                 ? QString::fromUtf8(
                                       "Voce Já emitiu uma proposta oficial. Deseja reemiti-la?\r\r"
                                       "Voce deverá inutilizar a proposta emitida anteriormente!")
                                 : QString::fromUtf8("Voce Já finalizou a sua proposta oficial?");
    if (vcl::confirm(question)) {
      grava_dados_finais();
      run_report(report::rdPrinter, report::poLandScape, "P");
    }
  }
  descarrega_matriz();
}

void TForm1::grava_dados_finais() { ::grava_dados_finais(state, barra()); }
