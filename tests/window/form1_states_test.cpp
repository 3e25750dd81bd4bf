/*
 * Checks the main window's four screens by calling the form's own methods for entering them and
 * comparing the widgets with tables of expected values. One table row holds the method that enters
 * a screen together with what must then be visible, enabled and focused, and a shared check
 * applies it to the form. Most tests build a new window for each combination, so nothing leaks
 * from one to the next. Visibility and focus are checked only after the window is shown, since Qt
 * reports the children of a hidden window as not visible.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "main_window.h"
#include "platform/vcl/button.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/label.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/menu.h"

namespace {

std::vector<QWidget*> header_labels(TForm1& f) {
  return {f.cidade, f.fornecedor, f.cnpj_cpf, f.processo, f.tipo};
}

std::vector<QWidget*> entry_components(TForm1& f) {
  return {f.l_cod,    f.cod,   f.Cont_prod,     f.l_prod,      f.prod,    f.l_un,  f.unid,
          f.l_quan,   f.quant, f.l_vr_unitario, f.vr_unitario, f.l_marca, f.marca, f.l_vr_total,
          f.vr_total, f.desc,  f.anterior,      f.prox,        f.volta};
}

std::vector<QWidget*> search_components(TForm1& f) {
  return {f.lab_cod_ent, f.ed_cod_ent, f.bt_busca_prd_nome};
}

// The focus entry is a function because the widgets exist only once a form has been built. A null
// result means that nothing may hold the focus.
struct StateRow {
  const char* name;
  std::function<void(TForm1&)> enter;
  bool header;
  bool entry;
  bool search;
  bool commands;   // Cotao1, Relatrios1, Recomear1, Sair1
  int modo_ajuda;  // the help value's number
  std::function<QWidget*(TForm1&)> focus;
};

// The header display must stay first, because the opening test takes it by index 0.
const StateRow kStates[] = {
    {"header display", &TForm1::show_header_display, true, false, false, true, 1,
     [](TForm1&) -> QWidget* { return nullptr; }},
    {"product entry", &TForm1::show_product_entry, false, true, false, false, 2,
     [](TForm1& f) -> QWidget* { return f.vr_unitario; }},
    {"search by code", &TForm1::show_search_by_code, false, false, true, false, 3,
     [](TForm1& f) -> QWidget* { return f.ed_cod_ent; }},
    {"search by name", &TForm1::show_search_by_name, false, false, true, false, 4,
     [](TForm1& f) -> QWidget* { return f.ed_cod_ent; }},
};

// Compares each component with its flag in both directions, so a widget left over from the former
// screen fails just as a missing one does. The help command has no flag, as it must be enabled on
// every screen.
void expect_state(TForm1& f, const StateRow& s) {
  for (QWidget* c : header_labels(f))
    EXPECT_EQ(c->isVisible(), s.header) << c->objectName().toStdString();
  for (QWidget* c : entry_components(f))
    EXPECT_EQ(c->isVisible(), s.entry) << c->objectName().toStdString();
  for (QWidget* c : search_components(f))
    EXPECT_EQ(c->isVisible(), s.search) << c->objectName().toStdString();
  for (vcl::MenuItem* item : {f.Cotao1, f.Relatrios1, f.Recomear1, f.Sair1})
    EXPECT_EQ(item->isEnabled(), s.commands) << item->objectName().toStdString();
  EXPECT_TRUE(f.Ajuda1->isEnabled());
  EXPECT_EQ(static_cast<int>(f.state.modo_ajuda), s.modo_ajuda);
  EXPECT_EQ(QApplication::focusWidget(), s.focus(f));
}

TEST(MainWindowStates, OpensInTheHeaderDisplay) {
  MainWindow w;
  w.show();
  expect_state(*w.form, kStates[0]);
  EXPECT_FALSE(w.form->Memo1->isVisible());
}

// Four screens give 16 pairs, including each screen entered twice in a row.
TEST(MainWindowStates, EachStateFromEveryOther) {
  for (const StateRow& from : kStates) {
    for (const StateRow& to : kStates) {
      SCOPED_TRACE(std::string(from.name) + " to " + to.name);
      MainWindow w;
      w.form->state.total_produtos = 3;
      w.show();
      from.enter(*w.form);
      to.enter(*w.form);
      expect_state(*w.form, to);
    }
  }
}

// Entering a screen changes what lies under the memo but does not close it, so hiding the help is
// left to the callers.
TEST(MainWindowStates, TheHelpMemoLiesOverAnyStateUntouched) {
  for (const StateRow& s : kStates) {
    SCOPED_TRACE(s.name);
    MainWindow w;
    w.form->state.total_produtos = 3;
    w.show();
    w.form->Memo1->show();
    s.enter(*w.form);
    EXPECT_TRUE(w.form->Memo1->isVisible());
    EXPECT_EQ(static_cast<int>(w.form->state.modo_ajuda), s.modo_ajuda);
  }
}

TEST(MainWindowStates, BackToTheHeaderDisplayNothingHoldsTheFocusEvenWithTheHelpShown) {
  MainWindow w;
  w.form->state.total_produtos = 3;
  w.show();
  w.form->Memo1->show();
  w.form->show_product_entry();
  // Makes sure that a widget really held the focus, or the null check at the end would prove
  // nothing.
  ASSERT_EQ(QApplication::focusWidget(), w.form->vr_unitario);
  w.form->show_header_display();
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST(MainWindowStates, InTheHeaderDisplayTabMovesNothing) {
  MainWindow w;
  w.show();
  w.press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

// The step back needs a product before the current one and the step forward one after it. With 3
// products, index 2 is the last, so only anterior is enabled. With a single product both are
// disabled. The window need not be shown, as the enabled flags do not depend on that.
TEST(MainWindowStates, ProductEntryEnablesTheStepsAwayFromTheEnds) {
  struct Row {
    const char* name;
    int atual;
    int total;
    bool anterior;
    bool prox;
  } rows[] = {
      {"first of several", 0, 3, false, true},
      {"middle", 1, 3, true, true},
      {"last of several", 2, 3, true, false},
      {"the only product", 0, 1, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    MainWindow w;
    w.form->state.atual = r.atual;
    w.form->state.total_produtos = r.total;
    w.form->show_product_entry();
    EXPECT_EQ(w.form->anterior->isEnabled(), r.anterior);
    EXPECT_EQ(w.form->prox->isEnabled(), r.prox);
  }
}

TEST(MainWindowStates, TabVisitsTheShownAndEnabledComponentsInOrder) {
  MainWindow w;
  w.form->state.atual = 0;
  w.form->state.total_produtos = 3;
  w.show();
  w.form->show_product_entry();
  // "Anterior" is disabled on the first product; "desc" has no tab stop.
  const std::vector<QWidget*> visits = {w.form->marca, w.form->prox, w.form->volta,
                                        w.form->vr_unitario};
  // The focus starts on the unit price, so the fourth Tab closes the circle by coming back to it.
  for (QWidget* next : visits) {
    w.press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }
}

struct SearchRow {
  const char* name;
  std::function<void(TForm1&)> enter;
  QRect field;
  int field_pixels;
  int prompt_pixels;
  const char* prompt;
  const char* hint;
};

// Both searches use the same field and prompt, so each must set every property again. Going from
// code to name, for example, the field's font has to drop from 24 to 14 pixels and its height from
// 41 to 20. The inner loop also enters the same search twice.
TEST(MainWindowStates, EachSearchSetsItsPromptAndField) {
  const SearchRow looks[] = {
      {"by code",
       &TForm1::show_search_by_code,
       {184, 120, 121, 41},
       24,
       18,
       "Digite o código do produto desejado:",
       "Digite o código do produto desejado:    Tecle Esc para voltar"},
      {"by name",
       &TForm1::show_search_by_name,
       {50, 120, 300, 20},
       14,
       14,
       "Digite parte do nome do produto desejado:",
       "Digite parte do nome do produto desejado:"},
  };
  for (const SearchRow& look : looks) {
    for (const SearchRow& before : looks) {
      SCOPED_TRACE(std::string(look.name) + " after " + before.name);
      MainWindow w;
      before.enter(*w.form);
      look.enter(*w.form);
      TForm1& f = *w.form;
      EXPECT_EQ(f.ed_cod_ent->geometry(), look.field);
      EXPECT_EQ(f.ed_cod_ent->font().pixelSize(), look.field_pixels);
      EXPECT_TRUE(f.ed_cod_ent->font().bold());
      EXPECT_TRUE(f.ed_cod_ent->isEnabled());
      EXPECT_EQ(f.ed_cod_ent->statusTip(), QString::fromUtf8(look.hint));
      EXPECT_EQ(f.lab_cod_ent->font().pixelSize(), look.prompt_pixels);
      EXPECT_EQ(f.lab_cod_ent->text(), QString::fromUtf8(look.prompt));
      // The prompt changes both its text and its font, so a size kept from the other search would
      // cut it off or leave it too wide.
      EXPECT_EQ(f.lab_cod_ent->size(), f.lab_cod_ent->sizeHint()) << "sized to its caption";
    }
  }
}

}  // namespace
