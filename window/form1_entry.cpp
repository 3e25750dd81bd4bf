// The entry screen: "&Cotação Geral", the display of the current product, the
// steps between products and "Voltar", the one way out, which saves the table.
#include <QPushButton>

#include "data/entry_forms.h"
#include "data/numbers.h"
#include "data/priced.h"
#include "data/text_forms.h"
#include "platform/rtl/errors.h"
#include "platform/vcl/ansi.h"
#include "platform/vcl/application.h"
#include "platform/vcl/button.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/label.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/menu.h"
#include "platform/vcl/modals.h"
#include "window/form1.h"

namespace {

// A label's text and then its hint, which repeats the text after a caption.
void show_value(vcl::Label* label, const std::string& text, const char* hint_caption) {
  label->set_caption(vcl::from_ansi(text));
  label->setStatusTip(QString::fromUtf8(hint_caption) + label->text());
}

}  // namespace

void TForm1::create_entry_commands() {
  Cotao2->OnClick = [this] { Cotao2Click(); };
  const auto on_click = [this](QPushButton* button, void (TForm1::*handler)()) {
    connect(button, &QPushButton::clicked, this,
            [this, handler] { vcl::run_command([this, handler] { (this->*handler)(); }); });
  };
  on_click(prox, &TForm1::proxClick);
  on_click(anterior, &TForm1::anteriorClick);
  on_click(volta, &TForm1::voltaClick);
  vr_unitario->OnChange = [this] { vr_unitarioChange(); };
  marca->OnChange = [this] { marcaChange(); };
  vr_unitario->OnKeyPress = [this](char& key) {
    vcl::run_command([this, &key] { vr_unitarioKeyPress(key); });
  };
  marca->OnKeyPress = [this](char& key) { vcl::run_command([this, &key] { marcaKeyPress(key); }); };
}

bool TForm1::in_product_entry() const { return state.modo_ajuda == Screen::ProductEntry; }

// The product on view; none while no table holds it, so that a change of a
// field can never reach past the table.
TProduto* TForm1::current_product() { return product_at(state, state.atual); }

void TForm1::Cotao2Click() {
  ensure_converted();
  carrega_matriz("A");
  if (products_held(state) == 0) {
    // A product list without lines leaves nothing to show: say so and hold no table.
    descarrega_matriz();
    vcl::show_information(QString::fromUtf8("Esta licitação não tem nenhum produto para cotar!"));
    return;
  }
  state.atual = 0;
  state.marcador = 0;
  Memo1->hide();
  entra_dados();
}

// A product that is not in the table, as when "dados.tmr" lost lines between
// a search and its second load, raises the list's index error before anything
// of the screen changes.
void TForm1::entra_dados() {
  state.atual = state.marcador;
  if (!current_product()) throw rtl::EStringListError(state.marcador);
  const TProduto& produto = *current_product();
  show_value(cod, whole_number(produto.codigo), "Código do produto: ");
  show_value(prod, retira_brancos(produto.nome), "Nome do produto: ");
  show_value(unid, retira_brancos(produto.unidade), "Unidade de medida: ");
  quant->set_caption(vcl::from_ansi(quantity_form(produto.quantidade)));
  quant->setStatusTip(QString::fromUtf8("Quantidade do produto: ") + quant->text() + ' ' +
                      unid->text() + QStringLiteral("(s)"));
  desc->setPlainText(
      vcl::from_ansi(description_text(state.descricoes, state.total_descricoes, produto.codigo)));
  Cont_prod->set_caption(QString::number(state.atual + 1) + QString::fromUtf8("º de ") +
                         QString::number(state.total_produtos) + QStringLiteral(" produtos"));
  // Each assignment that changes a field runs its change handler on this
  // product: the price is read back from its form, and an unpriced product's
  // brand is emptied.
  vr_unitario->set_bytes(priced(produto) ? price_form(produto.valor_unitario) : std::string(" "));
  marca->set_bytes(produto.marca);
  if (current_product()->valor_unitario == 0) marca->set_bytes(std::string());
  show_value(vr_total, line_total_form(*current_product()), "Valor total ofertado: R$ ");
  show_product_entry();
}

void TForm1::proxClick() {
  if (state.atual < state.total_produtos - 1) ++state.atual;
  state.marcador = state.atual;
  entra_dados();
}

void TForm1::anteriorClick() {
  if (state.atual > 0) --state.atual;
  state.marcador = state.atual;
  entra_dados();
}

// A failed save is shown by the caller's error box; the window is then already
// in the header display and the tables stay loaded with what was typed, which
// the next command that loads or converts them saves first.
void TForm1::voltaClick() {
  show_header_display();
  typed_prices_unsaved_ = true;
  save_typed_prices();
}
