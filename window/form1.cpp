/*
 * Builds the window's components on one fixed-size client area and switches between its four
 * screens. The constructor creates everything once and sorts the components into three lists:
 * header, entry and search. Each show_ method then records its screen in state.modo_ajuda, hides
 * the lists it does not use, shows its own and settles the bar items and the focus. Both searches
 * share one set of components, restyled on every switch. The switches touch menu items, so they
 * can run only after create_menu().
 */
#include "window/form1.h"

#include <QLayout>
#include <QScreen>
#include <stdexcept>

#include "platform/vcl/button.h"
#include "platform/vcl/component.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/focus.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/label.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/menu.h"
#include "platform/vcl/status_bar.h"
#include "window/tbarra.h"

namespace {

constexpr int kClientWidth = 533;
constexpr int kClientHeight = 378;
// The help memo takes this height, so the lowest 378 - 359 = 19 rows of the client area stay
// uncovered by it.
constexpr int kWorkingHeight = 359;

QFont sans(int pixels, unsigned styles = vcl::fsNone) {
  return vcl::font(QStringLiteral("MS Sans Serif"), pixels, styles);
}

QFont serif(int pixels, unsigned styles = vcl::fsNone) {
  return vcl::font(QStringLiteral("Times New Roman"), pixels, styles);
}

// Filled by position in braces, so the order of the fields matters; a design that leaves out the
// alignment gets left and top.
struct LabelDesign {
  const char* name;
  const char* caption;
  QRect rect;  // an empty size: sized to its text
  QFont font;
  QColor color;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

// The caption and the font are in place before the sizing step, because a label sized to its text
// depends on both.
vcl::Label* make_label(QWidget* parent, const LabelDesign& d) {
  auto* label = vcl::named(new vcl::Label(QString::fromUtf8(d.caption), parent), d.name);
  label->setFont(d.font);
  label->set_font_color(d.color);
  label->setAlignment(d.alignment);
  label->move(d.rect.topLeft());
  // QSize counts as empty when either side is zero or less, so a rectangle with only a height
  // would also be sized to its text.
  if (d.rect.size().isEmpty())
    label->set_auto_size(true);
  else
    label->resize(d.rect.size());
  return label;
}

// A caption label of the entry screen: 16 px, blue, sized to its text.
vcl::Label* make_caption(QWidget* parent, const char* name, const char* caption, int left,
                         int top) {
  return make_label(parent, {name, caption, QRect(left, top, 0, 0), sans(16), Qt::blue});
}

// A value label of the entry screen, on the 3-D light background.
vcl::Label* make_value(QWidget* parent, const char* name, QRect rect, int pixels, QColor color,
                       Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
  // The component's name doubles as its first caption and stands there until a real value replaces
  // it.
  vcl::Label* label = make_label(parent, {name, name, rect, sans(pixels), color, alignment});
  label->set_background_color(vcl::cl3DLight());
  return label;
}

vcl::Edit* make_edit(QWidget* parent, const char* name, const char* text, QRect rect,
                     const QFont& font) {
  auto* edit = vcl::placed(new vcl::Edit(parent), name, rect);
  edit->setFont(font);
  edit->set_bytes(std::string(text));
  return edit;
}

// The hint is stored as the button's status tip, as the edit fields do with theirs.
vcl::Button* make_button(QWidget* parent, const char* name, const char* caption, QRect rect,
                         const char* hint) {
  auto* button = vcl::placed(new vcl::Button(QString::fromUtf8(caption), parent), name, rect);
  button->setStatusTip(QString::fromUtf8(hint));
  return button;
}

// An explicit hide on a child outlasts the show of its parent, so a group hidden during
// construction stays hidden when the window first appears.
void set_shown(const std::vector<QWidget*>& components, bool shown) {
  for (QWidget* component : components) component->setVisible(shown);
}

}  // namespace

// The order counts: create_window() makes client_, the parent of the components built next, and
// set_tab_order() needs its eight components to exist. FormCreate() comes last and finds the
// window fully built.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  create_window();
  create_header_display();
  create_product_entry();
  create_searches();
  create_help_memo();
  create_status_bar();
  create_menu();
  create_report_commands();
  create_entry_commands();
  create_help_commands();
  create_search_commands();
  set_tab_order();
  FormCreate();
}

// The components are plain pointers created with a Qt parent, which deletes them; barra_ is only
// borrowed and is not deleted here.
TForm1::~TForm1() = default;

void TForm1::create_window() {
  setObjectName(QStringLiteral("Form1"));
  // No system menu and so no buttons on the title bar: there is no close box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QStringLiteral("Tamirel"));
  setStatusTip(QStringLiteral("Tamirel"));
  setLayoutDirection(Qt::LeftToRight);
  setFont(vcl::window_font());
  vcl::set_color(*this, QPalette::Window, vcl::clBtnFace());
  vcl::set_color(*this, QPalette::WindowText, vcl::clWindowText());

  client_ = new QWidget(this);
  client_->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client_);
  // The window's size follows its layout's size hint, and with the client area fixed at 533 by 378
  // the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm1::create_header_display() {
  const Qt::Alignment middle = Qt::AlignHCenter | Qt::AlignVCenter;
  const Qt::Alignment top = Qt::AlignHCenter | Qt::AlignTop;
  cidade = make_label(client_,
                      {"cidade", "cidade", QRect(8, 18, 473, 20), sans(17), Qt::darkBlue, middle});
  fornecedor = make_label(client_, {"fornecedor", "fornecedor", QRect(8, 145, 473, 20), sans(17),
                                    Qt::darkBlue, middle});
  cnpj_cpf = make_label(
      client_, {"cnpj_cpf", "cnpj_cpf", QRect(8, 180, 473, 20), sans(17), Qt::darkBlue, middle});
  processo = make_label(
      client_, {"processo", "processo", QRect(8, 220, 473, 24), sans(17), Qt::darkBlue, top});
  tipo = make_label(client_, {"tipo", "tipo", QRect(8, 250, 473, 24), sans(17), Qt::darkBlue, top});
  // This group is not hidden after its creation, unlike the entry and search groups.
  header_labels_ = {cidade, fornecedor, cnpj_cpf, processo, tipo};
}

void TForm1::create_product_entry() {
  l_cod = make_caption(client_, "l_cod", "Código do Produto:", 24, 12);
  cod = make_value(client_, "cod", QRect(168, 12, 100, 24), 19, Qt::black);
  // Made directly with make_label() because it differs from the other values: a serif italic font
  // and no light background.
  Cont_prod =
      make_label(client_, {"Cont_prod", "Cont_prod", QRect(272, 12, 209, 25),
                           serif(19, vcl::fsItalic), Qt::red, Qt::AlignRight | Qt::AlignTop});
  l_prod = make_caption(client_, "l_prod", "Nome do produto:", 24, 40);
  prod = make_value(client_, "prod", QRect(24, 64, 441, 20), 16, vcl::clWindowText());
  l_un = make_caption(client_, "l_un", "Unidade:", 24, 94);
  unid = make_value(client_, "unid", QRect(24, 120, 297, 20), 16, vcl::clWindowText());
  l_quan = make_caption(client_, "l_quan", "Quantidade:", 382, 94);
  quant = make_value(client_, "quant", QRect(374, 120, 91, 20), 16, vcl::clWindowText(),
                     Qt::AlignRight | Qt::AlignTop);
  l_vr_unitario = make_caption(client_, "l_vr_unitario", "Valor Unitário:", 24, 160);
  vr_unitario = make_edit(client_, "vr_unitario", "vr_unitario", QRect(24, 185, 111, 28), sans(16));
  vr_unitario->setStatusTip(QStringLiteral("Digite aqui o seu preço unitário"));
  l_marca = make_caption(client_, "l_marca", "Marca:", 184, 160);
  marca = make_edit(client_, "marca", "MARCA", QRect(168, 185, 169, 28), sans(16));
  marca->set_upper_case(true);
  marca->setStatusTip(QStringLiteral("Digite aqui a marca do produto que voce esta ofertando"));
  l_vr_total = make_caption(client_, "l_vr_total", "Valor total:", 394, 160);
  vr_total = make_value(client_, "vr_total", QRect(361, 184, 106, 20), 16, vcl::clWindowText(),
                        Qt::AlignRight | Qt::AlignTop);

  // Shows text only: it is read-only, has the colour of the window's face and is no tab stop, so
  // Tab passes from field to field without halting here.
  desc = vcl::placed(new vcl::Memo(client_), "desc", QRect(24, 216, 450, 89));
  desc->setFont(sans(13));
  desc->setReadOnly(true);
  desc->set_tab_stop(false);
  desc->set_background_color(vcl::clBtnFace());
  desc->setPlainText(QStringLiteral("desc"));

  anterior = make_button(client_, "anterior", "Anterior", QRect(8, 312, 49, 25),
                         "Clique aqui para voltar para o produto anterior");
  prox = make_button(client_, "prox", "Próximo", QRect(72, 312, 49, 25),
                     "Clique aqui para ir para o próximo produto");
  volta = make_button(client_, "volta", "Voltar", QRect(136, 312, 49, 25),
                      "Clique aqui para voltar para o menu principal");

  // Every component of the entry screen has to be in this list. One left out would miss the hide
  // below and stay on view over the other screens.
  entry_components_ = {l_cod,    cod,   Cont_prod,     l_prod,      prod,    l_un,  unid,
                       l_quan,   quant, l_vr_unitario, vr_unitario, l_marca, marca, l_vr_total,
                       vr_total, desc,  anterior,      prox,        volta};
  set_shown(entry_components_, false);
}

// Only a starting look: show_search() sets the prompt's text and size and the field's left edge,
// width, height and character size. The field's top of 120, its bold face and the button stay as
// made here.
void TForm1::create_searches() {
  lab_cod_ent = make_label(client_, {"lab_cod_ent", "", QRect(48, 64, 0, 0), sans(24), Qt::blue});
  ed_cod_ent =
      make_edit(client_, "ed_cod_ent", "", QRect(184, 120, 121, 41), sans(24, vcl::fsBold));
  ed_cod_ent->set_upper_case(true);
  bt_busca_prd_nome =
      make_button(client_, "bt_busca_prd_nome", "Buscar produto", QRect(168, 184, 153, 49),
                  "Clique aqui para encontrar o produto desejado");
  bt_busca_prd_nome->setFont(sans(16, vcl::fsBold));
  vcl::set_color(*bt_busca_prd_nome, QPalette::ButtonText, Qt::black);
  search_components_ = {lab_cod_ent, ed_cod_ent, bt_busca_prd_nome};
  set_shown(search_components_, false);
}

void TForm1::create_help_memo() {
  // Created after the labels, fields and buttons, so Qt stacks it above these siblings and it
  // covers them when shown. It belongs to none of the three lists.
  Memo1 = vcl::placed(new vcl::Memo(client_), "Memo1", QRect(0, 0, kClientWidth, kWorkingHeight));
  Memo1->setFont(serif(16));
  Memo1->set_font_color(Qt::yellow);
  Memo1->set_background_color(vcl::clActiveCaption());
  Memo1->setPlainText(QString(29, QChar('1')));
  Memo1->hide();
}

// One chain serves all screens, since Tab skips hidden components. It differs from the order of
// creation: "prox" comes before "anterior".
void TForm1::set_tab_order() {
  const QWidget* order[] = {vr_unitario, marca, prox,       anterior,
                            volta,       Memo1, ed_cod_ent, bt_busca_prd_nome};
  // Links neighbours in pairs, so eight components give seven links; the bound i + 1 keeps the
  // last pair inside the array.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i)
    setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
}

// Ajuda1 is not in the list, so no switch of screen disables the help.
void TForm1::enable_commands(bool on) {
  for (vcl::MenuItem* item : {Cotao1, Relatrios1, Recomear1, Sair1}) item->setEnabled(on);
}

void TForm1::show_header_display() {
  state.modo_ajuda = Screen::HeaderDisplay;
  set_shown(entry_components_, false);
  set_shown(search_components_, false);
  set_shown(header_labels_, true);
  enable_commands(true);
  // Hiding the focused field may hand the focus on; in this state nothing holds it.
  if (QWidget* focused = focusWidget()) focused->clearFocus();
}

// Reads state.atual and state.total_produtos, so both must be set before the call.
void TForm1::show_product_entry() {
  state.modo_ajuda = Screen::ProductEntry;
  set_shown(header_labels_, false);
  set_shown(search_components_, false);
  enable_commands(false);
  set_shown(entry_components_, true);
  // The index starts at 0. With 3 products, index 0 disables "anterior", index 2 equals 3 - 1 and
  // disables "prox", and index 1 leaves both enabled.
  anterior->setEnabled(state.atual != 0);
  prox->setEnabled(state.atual != state.total_produtos - 1);
  // Comes after the group is shown, because a hidden field cannot take the focus.
  vcl::give_focus(vr_unitario);
}

// What sets the two searches apart: the help value, the search field's place,
// size and character height, and the prompt.
struct SearchLook {
  Screen modo_ajuda;
  int left, width, height, field_pixels;
  int prompt_pixels;
  const char* prompt;
  const char* hint;
};

// Applies one look to the shared components. It does not clear the field, so text from an earlier
// search stays unless the caller removes it.
void TForm1::show_search(const SearchLook& look) {
  state.modo_ajuda = look.modo_ajuda;
  enable_commands(false);
  set_shown(header_labels_, false);
  set_shown(entry_components_, false);
  // Keeps the present top and replaces the rest: the search by name moves the field from left 184,
  // size 121 by 41, to left 50, size 300 by 20.
  ed_cod_ent->setGeometry(look.left, ed_cod_ent->y(), look.width, look.height);
  // Changing a copy of the present font keeps its other attributes, such as the bold face given at
  // creation.
  QFont field = ed_cod_ent->font();
  field.setPixelSize(look.field_pixels);
  ed_cod_ent->setFont(field);
  // A disabled field would not accept the focus given at the end.
  ed_cod_ent->setEnabled(true);
  QFont prompt = lab_cod_ent->font();
  prompt.setPixelSize(look.prompt_pixels);
  lab_cod_ent->setFont(prompt);
  lab_cod_ent->set_caption(QString::fromUtf8(look.prompt));
  ed_cod_ent->setStatusTip(QString::fromUtf8(look.hint));
  set_shown(search_components_, true);
  vcl::give_focus(ed_cod_ent);
}

void TForm1::show_search_by_code() {
  show_search({Screen::SearchByCode, 184, 121, 41, 24, 18, "Digite o código do produto desejado:",
               "Digite o código do produto desejado:    Tecle Esc para voltar"});
}

void TForm1::show_search_by_name() {
  show_search(
      {Screen::SearchByName, 50, 300, 20, 14, 14,
       "Digite parte do nome do produto desejado:", "Digite parte do nome do produto desejado:"});
}

// Stores the pointer without taking ownership, so the progress window must outlive its use through
// barra(). Passing null detaches it.
void TForm1::set_progress_window(Tbarra* window) { barra_ = window; }

Progress& TForm1::barra() {
  // A long task started before the window is attached ends in an exception here instead of
  // dereferencing null.
  if (!barra_) throw std::logic_error("the progress window is not attached");
  return *barra_;
}

// Centres the window only on its first show, so a later show keeps the place the user gave it,
// while FormShow() runs on every show event.
void TForm1::showEvent(QShowEvent* event) {
  if (!shown_before_) {
    shown_before_ = true;
    QRect frame = frameGeometry();
    // The virtual geometry spans all screens of the desktop: two screens of 1920 side by side give
    // a width of 3840, and the window is centred on that whole.
    if (QScreen* screen = this->screen()) frame.moveCenter(screen->virtualGeometry().center());
    move(frame.topLeft());
  }
  QMainWindow::showEvent(event);
  FormShow();
}
