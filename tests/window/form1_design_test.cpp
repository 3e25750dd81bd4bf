/*
 * Compares the main window, as built, with tables of what its design says: places, fonts, texts,
 * colours, hints, tab order and menus. Each test builds its own MainWindow and reaches components
 * either by object name, through findChild, or by the form's members; one test checks that both
 * ways lead to the same objects. Only the test of the fixed size and the centring shows the
 * window. A change to the form's design has to be made in these tables too, and a renamed
 * component fails the lookups by name.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <string>

#include "main_window.h"
#include "platform/vcl/button.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/label.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/menu.h"
#include "platform/vcl/status_bar.h"

namespace {

// A component as the design places it; a label sized to its text has no size,
// and a component that the creation step fills has no design text to check.
struct Placed {
  // The object name given to findChild, so it must match in case as well.
  const char* name;
  QRect rect;
  // Height of the font in pixels. QFont::pixelSize() gives -1 for a font set in points, so such a
  // font fails the check.
  int pixels;
  // A null pointer skips the text check, while "" demands an empty text, as for lab_cod_ent.
  const char* text;
};

// Places are x, y, width and height within the parent. The last two rows fill the client area
// between them: the memo is 359 high, the status bar starts at 359 and is 19 high, and 359 + 19 =
// 378, the height that the window tests expect.
const Placed kComponents[] = {
    // The creation step fills the header labels.
    {"cidade", {8, 18, 473, 20}, 17, nullptr},
    {"fornecedor", {8, 145, 473, 20}, 17, nullptr},
    {"cnpj_cpf", {8, 180, 473, 20}, 17, nullptr},
    {"processo", {8, 220, 473, 24}, 17, nullptr},
    {"tipo", {8, 250, 473, 24}, 17, nullptr},
    {"l_cod", {24, 12, 0, 0}, 16, "Código do Produto:"},
    {"cod", {168, 12, 100, 24}, 19, "cod"},
    {"Cont_prod", {272, 12, 209, 25}, 19, "Cont_prod"},
    {"l_prod", {24, 40, 0, 0}, 16, "Nome do produto:"},
    {"prod", {24, 64, 441, 20}, 16, "prod"},
    {"l_un", {24, 94, 0, 0}, 16, "Unidade:"},
    {"unid", {24, 120, 297, 20}, 16, "unid"},
    {"l_quan", {382, 94, 0, 0}, 16, "Quantidade:"},
    {"quant", {374, 120, 91, 20}, 16, "quant"},
    {"l_vr_unitario", {24, 160, 0, 0}, 16, "Valor Unitário:"},
    {"vr_unitario", {24, 185, 111, 28}, 16, "vr_unitario"},
    {"l_marca", {184, 160, 0, 0}, 16, "Marca:"},
    {"marca", {168, 185, 169, 28}, 16, "MARCA"},
    {"l_vr_total", {394, 160, 0, 0}, 16, "Valor total:"},
    {"vr_total", {361, 184, 106, 20}, 16, "vr_total"},
    {"desc", {24, 216, 450, 89}, 13, "desc"},
    {"anterior", {8, 312, 49, 25}, 11, "Anterior"},
    {"prox", {72, 312, 49, 25}, 11, "Próximo"},
    {"volta", {136, 312, 49, 25}, 11, "Voltar"},
    {"lab_cod_ent", {48, 64, 0, 0}, 24, ""},
    {"ed_cod_ent", {184, 120, 121, 41}, 24, ""},
    {"bt_busca_prd_nome", {168, 184, 153, 49}, 16, "Buscar produto"},
    {"Memo1", {0, 0, 533, 359}, 16, "11111111111111111111111111111"},
    {"StatusBar1", {0, 359, 533, 19}, 11, nullptr},
};

// Tries the widget kinds that carry a design text in the table. Anything else, such as the status
// bar, gives an empty string, so a new kind with a text to check needs a branch here.
QString text_of(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return memo->toPlainText();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  return QString();
}

TEST(MainWindowDesign, EveryComponentByNameWithItsPlaceFontAndDesignText) {
  MainWindow w;
  for (const Placed& c : kComponents) {
    SCOPED_TRACE(c.name);
    auto* component = w.form->findChild<QWidget*>(QString::fromLatin1(c.name));
    // Stops the whole test at the first missing component, since the lines below use the pointer.
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->pos(), c.rect.topLeft());
    // A row with width and height 0 has an empty size and is compared with the size hint, so a
    // label that follows its text does not depend on measured font widths written in the table.
    const QSize size = c.rect.size().isEmpty() ? component->sizeHint() : c.rect.size();
    EXPECT_EQ(component->size(), size);
    EXPECT_EQ(component->font().pixelSize(), c.pixels);
    if (c.text) {
      EXPECT_EQ(text_of(component), QString::fromUtf8(c.text));
    }
  }
}

TEST(MainWindowDesign, TheMembersAreTheNamedComponents) {
  MainWindow w;
  TForm1& f = *w.form;
  // QObject is the base that widgets, the main menu and its items share, which lets one table hold
  // them all. A member set to the wrong component shows up here as a wrong name.
  const std::pair<QObject*, const char*> members[] = {{f.cidade, "cidade"},
                                                      {f.cod, "cod"},
                                                      {f.Cont_prod, "Cont_prod"},
                                                      {f.vr_unitario, "vr_unitario"},
                                                      {f.marca, "marca"},
                                                      {f.desc, "desc"},
                                                      {f.volta, "volta"},
                                                      {f.ed_cod_ent, "ed_cod_ent"},
                                                      {f.Memo1, "Memo1"},
                                                      {f.StatusBar1, "StatusBar1"},
                                                      {f.MainMenu1, "MainMenu1"},
                                                      {f.Sair1, "Sair1"},
                                                      {f.Propostafinal1, "Propostafinal1"}};
  for (const auto& [member, name] : members) EXPECT_EQ(member->objectName(), QString(name));
}

TEST(MainWindowDesign, TheWindow) {
  MainWindow w;
  TForm1& f = *w.form;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Tamirel"));
  EXPECT_EQ(f.statusTip(), QStringLiteral("Tamirel"));
  // The central widget is measured, not the window, because the window's height also includes the
  // menu bar.
  EXPECT_EQ(f.centralWidget()->size(), QSize(533, 378));
  const Qt::WindowFlags flags = f.windowFlags();
  // This flag switches off the window system's default title bar buttons; the ones wanted must
  // then be asked for one by one, and the checks below show that none of these is.
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
  // The two flags are joined in one mask, so the check fails if either of them is set.
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(f.font().pixelSize(), 11);
  // QFontInfo tells the font really in use after matching, where QFont::family() would repeat the
  // name asked for. The test therefore needs Liberation Sans installed.
  EXPECT_EQ(QFontInfo(f.font()).family(), QStringLiteral("Liberation Sans"));
  for (QAction* bar_item : f.MainMenu1->actions()) {
    // A menu is a window of its own, and Qt does not by default hand a parent's font down to
    // another window, so the form's font proves nothing about it. Bar items without a menu are
    // passed over.
    if (QMenu* menu = bar_item->menu()) {
      EXPECT_EQ(QFontInfo(menu->font()).family(), QStringLiteral("Liberation Sans"))
          << "the menu under " << bar_item->objectName().toStdString();
      EXPECT_EQ(menu->font().pixelSize(), 11);
    }
  }
  EXPECT_EQ(f.layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(f.state.modo_ajuda, Screen::HeaderDisplay);
}

TEST(MainWindowDesign, ShownFixedInSizeAndCentredOnTheDesktop) {
  MainWindow w;
  w.show();
  TForm1& f = *w.form;
  // Equal limits leave the user no size to drag to.
  EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "the window cannot be resized";
  EXPECT_EQ(f.centralWidget()->size(), QSize(533, 378));
  const QPoint centre = f.screen()->virtualGeometry().center();
  // manhattanLength() adds the distances across and down: 10 and 20 make 30 and pass, 15 and 20
  // make 35 and fail. The virtual geometry spans all the screens of the desktop, not just the one
  // the window is on.
  EXPECT_LE((f.geometry().center() - centre).manhattanLength(), 30);
}

// The text colours are checked once, in the table of every component's colour.
TEST(MainWindowDesign, FacesAlignmentsAndBackgroundsThatStandOut) {
  MainWindow w;
  TForm1& f = *w.form;
  EXPECT_EQ(QFontInfo(f.Cont_prod->font()).family(), QStringLiteral("Liberation Serif"));
  EXPECT_TRUE(f.Cont_prod->font().italic());
  EXPECT_EQ(f.Cont_prod->alignment(), Qt::AlignRight | Qt::AlignTop);
  EXPECT_EQ(f.cidade->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
  EXPECT_EQ(f.processo->alignment(), Qt::AlignHCenter | Qt::AlignTop);
  EXPECT_EQ(f.quant->alignment(), Qt::AlignRight | Qt::AlignTop);
  // Compared with the form's own background instead of a fixed colour, so the check holds whatever
  // the system's palette is.
  EXPECT_NE(f.cod->palette().color(QPalette::Window), f.palette().color(QPalette::Window))
      << "the value labels lie on the 3-D light colour";
  EXPECT_EQ(QFontInfo(f.Memo1->font()).family(), QStringLiteral("Liberation Serif"));
  EXPECT_TRUE(f.ed_cod_ent->font().bold());
  EXPECT_TRUE(f.bt_busca_prd_nome->font().bold());
}

// While a window is built the system's window text has a colour of its own,
// so a component that keeps the system's colour can be told from one drawn
// black.
class OwnWindowText {
 public:
  // The whole palette is kept and a changed copy set, so the other roles keep their colours. An
  // instance must be created before the window it is meant for, and must outlive it.
  OwnWindowText() : saved_(QApplication::palette()) {
    QPalette p = saved_;
    p.setColor(QPalette::WindowText, kColour);
    QApplication::setPalette(p);
  }
  ~OwnWindowText() { QApplication::setPalette(saved_); }
  // A copy would put the saved palette back a second time, perhaps while the first instance is
  // still needed.
  OwnWindowText(const OwnWindowText&) = delete;
  OwnWindowText& operator=(const OwnWindowText&) = delete;

  // Equal to none of the fixed colours in the table below (navy, blue, black, red, yellow), or a
  // component drawn in one of those could be taken for one that follows the system.
  static inline const QColor kColour{0x50, 0x40, 0x30};

 private:
  QPalette saved_;
};

struct TextColour {
  const char* name;
  // The palette entry the component draws its text with: WindowText for labels, Text for edits and
  // memos, ButtonText for the button. Asking for another role would compare a colour that is not
  // shown.
  QPalette::ColorRole role;
  QColor colour;
};

TEST(MainWindowDesign, TheTextColourOfEveryComponent) {
  // Declared before the window, so the window is built under the changed palette and destroyed
  // before the old one returns.
  OwnWindowText system;
  MainWindow w;
  const QColor navy(0, 0, 128);
  const QColor window_text = OwnWindowText::kColour;
  // OwnWindowText changes the WindowText role alone, so this is still the system's own colour for
  // edits.
  const QColor edit_text = QApplication::palette().color(QPalette::Text);
  const TextColour colours[] = {
      {"cidade", QPalette::WindowText, navy},
      {"fornecedor", QPalette::WindowText, navy},
      {"cnpj_cpf", QPalette::WindowText, navy},
      {"processo", QPalette::WindowText, navy},
      {"tipo", QPalette::WindowText, navy},
      {"l_cod", QPalette::WindowText, Qt::blue},
      {"cod", QPalette::WindowText, Qt::black},
      {"Cont_prod", QPalette::WindowText, Qt::red},
      {"l_prod", QPalette::WindowText, Qt::blue},
      {"prod", QPalette::WindowText, window_text},
      {"l_un", QPalette::WindowText, Qt::blue},
      {"unid", QPalette::WindowText, window_text},
      {"l_quan", QPalette::WindowText, Qt::blue},
      {"quant", QPalette::WindowText, window_text},
      {"l_vr_unitario", QPalette::WindowText, Qt::blue},
      {"vr_unitario", QPalette::Text, edit_text},
      {"l_marca", QPalette::WindowText, Qt::blue},
      {"marca", QPalette::Text, edit_text},
      {"l_vr_total", QPalette::WindowText, Qt::blue},
      {"vr_total", QPalette::WindowText, window_text},
      {"desc", QPalette::Text, edit_text},
      {"lab_cod_ent", QPalette::WindowText, Qt::blue},
      {"ed_cod_ent", QPalette::Text, edit_text},
      {"bt_busca_prd_nome", QPalette::ButtonText, Qt::black},
      {"Memo1", QPalette::Text, Qt::yellow},
  };
  for (const TextColour& c : colours) {
    auto* component = w.form->findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(component, nullptr) << c.name;
    EXPECT_EQ(component->palette().color(c.role), c.colour) << c.name;
  }
}

TEST(MainWindowDesign, EditsMemosAndTheStatusBar) {
  MainWindow w;
  TForm1& f = *w.form;
  EXPECT_TRUE(f.marca->upper_case());
  EXPECT_TRUE(f.ed_cod_ent->upper_case());
  EXPECT_FALSE(f.vr_unitario->upper_case());
  EXPECT_TRUE(f.desc->isReadOnly());
  // ClickFocus lacks the tab bit, so the text can be clicked into, to scroll or copy, while the
  // Tab key passes it by.
  EXPECT_EQ(f.desc->focusPolicy(), Qt::ClickFocus) << "no tab stop";
  EXPECT_FALSE(f.Memo1->isReadOnly());
  EXPECT_EQ(f.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_FALSE(f.StatusBar1->isSizeGripEnabled());
  EXPECT_EQ(f.StatusBar1->panel_text(), QString()) << "empty until the first hint";
}

TEST(MainWindowDesign, TheHintsOfTheComponents) {
  MainWindow w;
  TForm1& f = *w.form;
  // Hints are kept as status tips. The rows with "" pin down components that must have none.
  const std::pair<QWidget*, const char*> hints[] = {
      {f.vr_unitario, "Digite aqui o seu preço unitário"},
      {f.marca, "Digite aqui a marca do produto que voce esta ofertando"},
      {f.anterior, "Clique aqui para voltar para o produto anterior"},
      {f.prox, "Clique aqui para ir para o próximo produto"},
      {f.volta, "Clique aqui para voltar para o menu principal"},
      {f.bt_busca_prd_nome, "Clique aqui para encontrar o produto desejado"},
      {f.cidade, ""},
      {f.l_cod, ""},
      {f.Memo1, ""}};
  for (const auto& [component, hint] : hints)
    EXPECT_EQ(component->statusTip(), QString::fromUtf8(hint))
        << component->objectName().toStdString();
  // findChildren goes through all levels, so no widget inside the window may have a tool tip,
  // which Qt would pop up beside the mouse on its own.
  for (QWidget* component : f.findChildren<QWidget*>())
    EXPECT_TRUE(component->toolTip().isEmpty()) << component->objectName().toStdString();
}

TEST(MainWindowDesign, TheTabOrder) {
  MainWindow w;
  TForm1& f = *w.form;
  QWidget* order[] = {f.vr_unitario, f.marca, f.prox,       f.anterior,
                      f.volta,       f.Memo1, f.ed_cod_ent, f.bt_busca_prd_nome};
  auto next_tab_stop = [](QWidget* w) {
    // Qt's focus chain is a ring through the window's widgets, hidden ones and those without a tab
    // stop included. The step comes before the test, so the start is never its own answer at once;
    // and as each start is itself expected to be a tab stop, the walk ends there at the latest.
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
  };
  // Eight stops give seven pairs; the bound i + 1 keeps order[i + 1] inside the array. The step
  // from the last stop back to the first is not compared.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i)
    EXPECT_EQ(next_tab_stop(order[i]), order[i + 1]) << order[i]->objectName().toStdString();
}

struct Item {
  const char* name;
  const char* caption;
  const char* hint;
  // Compared with the item's menu_shortcut(), not with QAction's shortcut(), which must stay
  // empty. An empty sequence means the item has none.
  QKeySequence menu_shortcut;
  // Object names of the menu's items in their order from the top; an empty list means that the bar
  // item opens no menu.
  std::vector<const char*> under;
};

TEST(MainWindowMenu, TheBarWithItsMenusCaptionsHintsAndShortcuts) {
  const Item bar[] = {
      {"Cotao1",
       "&Cotação",
       "Clique aqui para fazer a sua Tamirel",
       QKeySequence(Qt::CTRL | Qt::Key_C),
       {"Cotao2", "Cotaopelocdigo1", "Cotaopelonome1"}},
      {"Relatrios1",
       "&Relatórios",
       "Clique aqui para emitir os relatórios",
       QKeySequence(Qt::CTRL | Qt::Key_R),
       {"Listagem1", "Conferncia1", "Propostafinal1"}},
      {"Recomear1", "R&ecomeçar", "Apagar todos os preços digitados", {}, {}},
      {"Ajuda1", "&Ajuda", "Clique aqui para exibir a ajuda", {}, {}},
      {"Sair1",
       "&Sair",
       "Clique aqui para sair do sistema",
       QKeySequence(Qt::CTRL | Qt::Key_S),
       {}},
  };
  // Looked up by name, so the order of these rows is free; the order in the menus is fixed by the
  // lists in the table above.
  const Item items[] = {
      {"Cotao2", "&Cotação Geral", "Tamirel geral", {}, {}},
      {"Cotaopelocdigo1", "Co&tação pelo código", "Encontrar um produto pelo seu código", {}, {}},
      {"Cotaopelonome1",
       "Cotação pelo &nome",
       "Encontrar um produto pelo seu nome ou parte dele",
       {},
       {}},
      {"Listagem1",
       "&Listagem de produtos",
       "Listagem de todos os produtos desta licitação",
       {},
       {}},
      {"Conferncia1",
       "&Conferência de preços",
       "Listagem para conferência dos preços cotados",
       {},
       {}},
      {"Propostafinal1",
       "Impressão da &Proposta final",
       "Impressão da proposta dinal de preços",
       {},
       {}},
  };
  MainWindow w;
  const QList<QAction*> actions = w.form->MainMenu1->actions();
  // Must stop the test on a difference, because the loop below uses the same index for the actions
  // and for the table.
  ASSERT_EQ(actions.size(), static_cast<int>(std::size(bar)));
  // The ASSERT inside leaves only this lambda, so the remaining items are still checked after one
  // that is not a vcl::MenuItem.
  auto check = [](QAction* action, const Item& item) {
    SCOPED_TRACE(item.name);
    auto* menu_item = qobject_cast<vcl::MenuItem*>(action);
    ASSERT_NE(menu_item, nullptr);
    EXPECT_EQ(menu_item->objectName(), QString(item.name));
    EXPECT_EQ(menu_item->text(), QString::fromUtf8(item.caption));
    EXPECT_EQ(menu_item->statusTip(), QString::fromUtf8(item.hint));
    EXPECT_EQ(menu_item->menu_shortcut(), item.menu_shortcut);
    EXPECT_TRUE(menu_item->shortcut().isEmpty()) << "the bar shows no shortcuts";
    EXPECT_TRUE(menu_item->isEnabled());
  };
  for (int i = 0; i < actions.size(); ++i) {
    check(actions[i], bar[i]);
    QMenu* menu = actions[i]->menu();
    // Checks both directions: a menu where none is expected fails, and so does a missing one.
    ASSERT_EQ(menu != nullptr, !bar[i].under.empty()) << bar[i].name;
    if (!menu) continue;
    const QList<QAction*> under = menu->actions();
    ASSERT_EQ(under.size(), static_cast<int>(bar[i].under.size()));
    for (int j = 0; j < under.size(); ++j) {
      const Item* item = std::find_if(std::begin(items), std::end(items), [&](const Item& it) {
        return under[j]->objectName() == QString(it.name);
      });
      // An item unknown to the table stops the test before the end pointer is used.
      ASSERT_NE(item, std::end(items)) << under[j]->objectName().toStdString();
      // This ties the item to its position: a menu with the right items in another order passes
      // the lookup but fails here. std::string makes it a comparison of characters, not of
      // pointers.
      EXPECT_EQ(std::string(item->name), bar[i].under[j]);
      check(under[j], *item);
    }
  }
}

}  // namespace
