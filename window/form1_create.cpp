#include "window/form1.h"

// The creation and show steps as far as the window needs them to run; the
// supplier check and the header record replace them.
void TForm1::FormCreate() {
  state.fornecedor_ok = true;
  connect_hint_handler();
  state.modo_ajuda = 1;
}

// A window whose supplier was not confirmed closes before it comes into view.
void TForm1::FormShow() {
  if (!state.fornecedor_ok) close();
}
