#include "supplier/ufrmforn.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "data/blank_bytes.h"
#include "platform/vcl/application.h"
#include "platform/vcl/component.h"
#include "platform/vcl/focus.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/key_codes.h"
#include "platform/vcl/modals.h"
#include "supplier/cnpj_cpf.h"

namespace {

// The form's outer size, and the frame of a sizeable window at 96 dots per
// inch (4-pixel borders, a 26-pixel title bar) that the client area loses.
constexpr QSize kOuterSize(429, 240);
constexpr QSize kFrame(8, 34);

// The pixel height is the design's, so the fixed layout keeps its proportions
// in whatever face stands in for Tahoma.
QFont dialog_font() { return vcl::font(QStringLiteral("Tahoma"), 11); }

// The design sized each caption to its text in the original face; a wider
// substitute face would clip it, so the caption grows to the right instead.
void fit_caption(QLabel* label) {
  label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

}  // namespace

TfrmForn::TfrmForn(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      edtForn(vcl::placed(new vcl::Edit(this), "edtForn", {130, 29, 252, 21})),
      edtCNPJ(vcl::placed(new vcl::Edit(this), "edtCNPJ", {130, 88, 121, 21})),
      Label1(
          vcl::placed(new QLabel(QStringLiteral("CNPJ / CPF:"), this), "Label1", {20, 91, 58, 13})),
      Label2(vcl::placed(new QLabel(QStringLiteral("Nome Fornecedor: "), this), "Label2",
                         {20, 32, 92, 13})),
      btnOk(
          vcl::placed(new vcl::Button(QStringLiteral("btnOk"), this), "btnOk", {168, 160, 67, 25})),
      btnCancelar(vcl::placed(new vcl::Button(QStringLiteral("Cancelar"), this), "btnCancelar",
                              {277, 160, 105, 25})),
      btnTesta(vcl::placed(new vcl::Button(QStringLiteral("OK"), this), "btnTesta",
                           {20, 160, 105, 25})) {
  setWindowTitle(QStringLiteral("Cadastro Fornecedor"));
  setFont(dialog_font());
  fit_caption(Label1);
  fit_caption(Label2);
  resize(kOuterSize - kFrame);
  // Centred as the design's outer rectangle, over the desktop, not the owner.
  if (const QScreen* desktop = QGuiApplication::primaryScreen())
    move(desktop->availableGeometry().center() -
         QPoint(kOuterSize.width() / 2, kOuterSize.height() / 2));

  btnOk->hide();
  setTabOrder(edtForn, edtCNPJ);
  setTabOrder(edtCNPJ, btnOk);
  setTabOrder(btnOk, btnCancelar);
  setTabOrder(btnCancelar, btnTesta);
  vcl::give_focus(edtForn);

  edtCNPJ->OnKeyPress = [this](char& key) { edtCNPJKeyPress(key); };
  connect(btnTesta, &QPushButton::clicked, this,
          [this] { vcl::run_command([this] { btnTestaClick(); }); });
  connect(btnOk, &QPushButton::clicked, this, [this] { done(vcl::mrOk); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { done(vcl::mrCancel); });
}

void TfrmForn::btnTestaClick() {
  if (only_blanks_or_controls(edtForn->bytes())) {
    vcl::show_plain(QStringLiteral("É necessário um fornecedor"));
    return;
  }
  if (!valida_cnpj_cpf(edtCNPJ->bytes())) {
    vcl::show_plain(QStringLiteral("É necessário um CNPJ/CPF válido"));
    return;
  }
  btnOk->click();
}

void TfrmForn::edtCNPJKeyPress(char& key) {
  const bool accepted = key == vcl::kBackspace || key == ',' || (key >= '0' && key <= '9');
  if (!accepted) key = 0;
}

void TfrmForn::reject() { done(vcl::mrCancel); }

void TfrmForn::keyPressEvent(QKeyEvent* e) {
  // The dialog has no cancel button: Esc does nothing.
  if (e->matches(QKeySequence::Cancel)) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}
