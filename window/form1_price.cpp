// The price and brand fields of the entry screen. Every change is stored at once
// in the product on view; only "Voltar" writes the table.
#include "data/entry_forms.h"
#include "platform/vcl/ansi.h"
#include "platform/vcl/button.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/focus.h"
#include "platform/vcl/key_codes.h"
#include "platform/vcl/label.h"
#include "window/form1.h"

namespace {

using vcl::kBackspace;
using vcl::kEnter;
using vcl::kEsc;

bool price_character(char key) {
  return key == kBackspace || key == kEnter || key == ',' || key == '.' ||
         (key >= '0' && key <= '9');
}

}  // namespace

void TForm1::vr_unitarioChange() {
  TProduto* produto = current_product();
  if (!produto) return;
  produto->valor_unitario = read_price_text(vr_unitario->bytes());
  vr_total->set_caption(vcl::from_ansi(typed_line_total_form(*produto)));
  vr_total->setStatusTip(QString::fromUtf8("Valor total ofertado: R$ ") + vr_total->text());
}

void TForm1::marcaChange() {
  if (TProduto* produto = current_product()) produto->marca = marca->bytes();
}

void TForm1::vr_unitarioKeyPress(char& Key) {
  if (Key == kEsc) volta->click();
  if (!price_character(Key)) Key = 0;
  if (Key == kEnter) {
    vcl::give_focus(marca);
    // Shows the price as it was read; the change handler reads it back.
    if (const TProduto* produto = current_product())
      vr_unitario->set_bytes(price_form(produto->valor_unitario));
  }
  if (Key != 0 && Key != kBackspace && decimals_full(vr_unitario->bytes())) Key = 0;
}

void TForm1::marcaKeyPress(char& Key) {
  if (Key == kEnter) {
    if (prox->isEnabled())
      vcl::give_focus(prox);
    else
      vcl::give_focus(volta);
    marcaChange();
  } else if (Key == kEsc) {
    marcaChange();
    volta->click();
  }
}
