// The product tables and the conversion, as the window's own routines: the
// work is the data layer's, the window lends its progress window and its help
// memo. Every command that loads or converts the tables starts here, with
// ensure_converted().
#include "data/conversion.h"
#include "data/product_tables.h"
#include "window/form1.h"
#include "window/memo_lines.h"

void TForm1::ensure_converted() {
  save_typed_prices();
  if (state.cliente.tabela_criada == 0) cria_tab_produtos();
}

void TForm1::carrega_matriz(const std::string& selector) {
  ::carrega_matriz(state, selector, barra());
}

void TForm1::grava_dados() { ::grava_dados(state, barra()); }

void TForm1::descarrega_matriz() { ::descarrega_matriz(state); }

void TForm1::cria_tab_produtos() {
  MemoLines memo(*Memo1);
  ::cria_tab_produtos(state, memo, barra());
}
