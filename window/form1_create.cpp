#include <memory>
#include <string>
#include <vector>

#include "data/comma_text.h"
#include "data/diskette_files.h"
#include "data/header_conversion.h"
#include "data/header_line.h"
#include "data/header_record.h"
#include "data/text_forms.h"
#include "platform/rtl/file_names.h"
#include "platform/vcl/ansi.h"
#include "platform/vcl/application.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/label.h"
#include "platform/vcl/modals.h"
#include "supplier/ufrmforn.h"
#include "window/form1.h"

// An error ends the step in the error box and leaves done what was done: before
// the supplier is confirmed the show step then closes the window; after it the
// window opens, its header labels keeping their design texts unless filled.
void TForm1::FormCreate() {
  state.fornecedor_ok = false;
  vcl::run_command([this] {
    testaFornecedor();
    if (!state.fornecedor_ok) return;
    connect_hint_handler();
    state.modo_ajuda = Screen::HeaderDisplay;
    if (!rtl::file_exists(kHeaderRecordFile)) cria_tab_dados();
    state.cliente = read_cliente_file();
    state.marcador = 0;
    const auto show = [](vcl::Label* label, const std::string& field) {
      label->set_caption(vcl::from_ansi(retira_brancos(field)));
    };
    show(fornecedor, state.cliente.fornecedor);
    show(cidade, state.cliente.cidade);
    show(processo, state.cliente.processo);
    show(tipo, state.cliente.tipo);
    show(cnpj_cpf, state.cliente.cnpj_cpf);
  });
}

// A window whose supplier was not confirmed closes as it is shown, which ends
// the program.
void TForm1::FormShow() {
  if (!state.fornecedor_ok) close();
}

void TForm1::testaFornecedor() {
  const std::vector<std::string> items = split_comma_text(read_header_line());
  if (header_names_supplier(items)) {
    state.fornecedor_ok = true;
    return;
  }
  const auto frmForn = std::make_unique<TfrmForn>(this);
  if (vcl::modals().exec(*frmForn) != vcl::mrOk) {
    state.fornecedor_ok = false;
    return;
  }
  state.nome_fornecedor = frmForn->edtForn->bytes();
  state.cnpj_digitado = frmForn->edtCNPJ->bytes();
  rewrite_header(registration_line(items, state.nome_fornecedor, state.cnpj_digitado));
  state.fornecedor_ok = true;
}

void TForm1::cria_tab_dados() { ::cria_tab_dados(state.cliente); }
