#include <QString>

#include "data/priced.h"
#include "platform/report/report_system.h"
#include "platform/vcl/ansi.h"
#include "platform/vcl/label.h"
#include "platform/vcl/menu.h"
#include "platform/vcl/modals.h"
#include "reports/print_callback.h"
#include "window/form1.h"

// The two report commands of "&Relatórios" and the engine's print callback; the
// menu's third command, the final proposal, is form1_proposal.cpp's.
//
// Each command makes every setting its run needs (run_report), so nothing
// carries over from an earlier run. Cancel in "Output Options" returns from
// RunReport and the command releases its tables as usual; Cancel in "Report
// Status" ends the command with a silent abort, which skips the release.
void TForm1::create_report_commands() {
  RvSystem1.OnPrint = [this](report::Report& Sender) { RvSystem1Print(Sender); };
  Listagem1->OnClick = [this] { Listagem1Click(); };
  Conferncia1->OnClick = [this] { Conferncia1Click(); };
  Propostafinal1->OnClick = [this] { Propostafinal1Click(); };
}

void TForm1::RvSystem1Print(report::Report& Sender) {
  const HeaderCaptions captions{vcl::to_ansi(cidade->text()), vcl::to_ansi(fornecedor->text()),
                                vcl::to_ansi(processo->text()), vcl::to_ansi(tipo->text())};
  ::RvSystem1Print(RvSystem1, Sender, state, captions);
}

void TForm1::run_report(report::ReportDest destination, report::PageOrientation orientation,
                        const char* tipo_relatorio) {
  RvSystem1.SystemPreview.FormState = report::wsMaximized;
  RvSystem1.DefaultDest = destination;
  RvSystem1.SystemPrinter.Units = report::unCM;
  RvSystem1.SystemPrinter.Orientation = orientation;
  state.tipo_relatorio = tipo_relatorio;
  RvSystem1.RunReport();
}

void TForm1::Listagem1Click() {
  ensure_converted();
  carrega_matriz("P");
  run_report(report::rdPreview, report::poPortrait, "L");
  descarrega_matriz();
}

void TForm1::Conferncia1Click() {
  ensure_converted();
  carrega_matriz("P");
  flag_nothing_priced(state);
  descarrega_matriz();
  if (state.codigo_erro == 1) {
    vcl::show_information(QString::fromUtf8("Não foi cotado nenhum produto!"));
  } else {
    carrega_matriz("P");
    run_report(report::rdPreview, report::poLandScape, "C");
  }
  descarrega_matriz();
}
