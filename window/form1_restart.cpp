// "R&ecomeçar": clears every price and brand by converting the delivered
// product files again. "regin.txt" is left alone, so a proposal issued before
// still counts as issued. The one command that discards the prices a failed
// "Voltar" left in memory: its question asks to wipe every price.
#include "platform/vcl/memo.h"
#include "platform/vcl/modals.h"
#include "window/form1.h"

void TForm1::Recomear1Click() {
  Memo1->hide();
  if (!vcl::confirm(QStringLiteral("Voce deseja limpar todas as cotações?"))) return;
  typed_prices_unsaved_ = false;
  cria_tab_produtos();
  vcl::show_information(QStringLiteral("Todas as cotações foram apagadas!"));
}
