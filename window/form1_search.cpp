// The searches by code and by name: they take the supplier straight to one
// product of the entry screen. No table is held while a search is on view: the
// search loads the tables, looks, and releases them before it answers.
#include <QPushButton>
#include <string>

#include "data/product_search.h"
#include "platform/vcl/ansi.h"
#include "platform/vcl/application.h"
#include "platform/vcl/button.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/focus.h"
#include "platform/vcl/key_codes.h"
#include "platform/vcl/label.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/menu.h"
#include "platform/vcl/modals.h"
#include "window/form1.h"

void TForm1::create_search_commands() {
  Cotaopelocdigo1->OnClick = [this] { Cotaopelocdigo1Click(); };
  Cotaopelonome1->OnClick = [this] { Cotaopelonome1Click(); };
  connect(bt_busca_prd_nome, &QPushButton::clicked, this,
          [this] { vcl::run_command([this] { bt_busca_prd_nomeClick(); }); });
  ed_cod_ent->OnKeyPress = [this](char& key) {
    vcl::run_command([this, &key] { ed_cod_entKeyPress(key); });
  };
}

// A failed conversion, or a failed save of what a failed "Voltar" left, stops
// the command in the header display, with the help still on view. The search
// field keeps the text of the last search, which getting the focus selects.
void TForm1::Cotaopelocdigo1Click() {
  ensure_converted();
  state.tipo_busca = "C";
  Memo1->hide();
  show_search_by_code();
}

void TForm1::Cotaopelonome1Click() {
  ensure_converted();
  state.tipo_busca = "N";
  Memo1->hide();
  show_search_by_name();
}

// A failed load leaves the window in the search, from which Esc leads back.
void TForm1::bt_busca_prd_nomeClick() {
  carrega_matriz("A");
  find_product(state, ed_cod_ent->bytes());
  descarrega_matriz();
  if (state.marcador == -1) {
    const char* subject = state.tipo_busca.str() == "C" ? "O Código " : "O Nome ";
    vcl::show_error(QString::fromUtf8(subject) + vcl::from_ansi(ed_cod_ent->bytes()) + QChar('\r') +
                    QString::fromUtf8("não foi encontrado!"));
    show_header_display();
    state.marcador = 0;
    return;
  }
  open_found_product();
}

// If the second load fails, or the product found is no longer in the table,
// the search controls are already hidden and the entry screen cannot open: the
// window goes back to the header display, with its menus, holding no table,
// and the error box then tells what failed.
void TForm1::open_found_product() {
  lab_cod_ent->hide();
  ed_cod_ent->hide();
  bt_busca_prd_nome->hide();
  try {
    carrega_matriz("A");
    entra_dados();
  } catch (...) {
    descarrega_matriz();
    show_header_display();
    throw;
  }
}

// Enter only moves to "Buscar produto", which a second Enter presses; Esc on
// the button does nothing.
void TForm1::ed_cod_entKeyPress(char& Key) {
  if (Key == vcl::kEnter) vcl::give_focus(bt_busca_prd_nome);
  if (Key == vcl::kEsc) show_header_display();
}
