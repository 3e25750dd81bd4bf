/*
 * Moves the mouse over widgets of a shown main window, or highlights a menu item, and compares the
 * status bar's panel text with the expected hint. The caption labels, a disabled button and a
 * button covered by the help text are all expected to give "Tamirel". Each case builds its own
 * window, so no hint carries over.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <functional>

#include "main_window.h"
#include "platform/vcl/button.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/label.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/menu.h"
#include "platform/vcl/status_bar.h"

namespace {

QString status(TForm1& f) { return f.StatusBar1->panel_text(); }

// The point is in w's own coordinates. Events are processed before returning, so the caller reads
// the panel text after the move has been handled.
void hover(QWidget* w) {
  QTest::mouseMove(w, w->rect().center());
  QCoreApplication::processEvents();
}

TEST(MainWindowHints, OverAHeaderLabelTheWindowsHint) {
  MainWindow w;
  w.show();
  hover(w.form->cidade);
  EXPECT_EQ(status(*w.form), QStringLiteral("Tamirel"));
}

TEST(MainWindowHints, InProductEntry) {
  struct Row {
    const char* name;
    std::function<QWidget*(TForm1&)> component;
    const char* hint;
  } rows[] = {
      {"a caption label", [](TForm1& f) -> QWidget* { return f.l_prod; }, "Tamirel"},
      {"Voltar", [](TForm1& f) -> QWidget* { return f.volta; },
       "Clique aqui para voltar para o menu principal"},
      {"Anterior, disabled on the first product", [](TForm1& f) -> QWidget* { return f.anterior; },
       "Tamirel"},
      {"the price field", [](TForm1& f) -> QWidget* { return f.vr_unitario; },
       "Digite aqui o seu preço unitário"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    MainWindow w;
    // The count is set by hand, with no table loaded, before the entry screen is shown.
    w.form->state.total_produtos = 3;
    w.show();
    w.form->show_product_entry();
    hover(r.component(*w.form));
    EXPECT_EQ(status(*w.form), QString::fromUtf8(r.hint));
  }
}

TEST(MainWindowHints, OverTheShownHelpTextTheWindowsHintWhateverLiesBeneath) {
  MainWindow w;
  w.form->state.total_produtos = 3;
  w.show();
  w.form->show_product_entry();
  w.form->Memo1->show();
  hover(w.form->volta);
  EXPECT_EQ(status(*w.form), QStringLiteral("Tamirel"));
}

TEST(MainWindowHints, TheHighlightedItemOfAnOpenMenu) {
  MainWindow w;
  w.show();
  QMenuBar* bar = w.form->MainMenu1;
  // A menu bar's items are actions, not widgets, so the click needs the item's rectangle within
  // the bar.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w.form->Relatrios1).center());
  QMenu* menu = w.form->Relatrios1->menu();
  ASSERT_TRUE(menu->isVisible());
  // Highlights the item without triggering it, so no report starts.
  menu->setActiveAction(w.form->Propostafinal1);
  QCoreApplication::processEvents();
  EXPECT_EQ(status(*w.form), QStringLiteral("Impressão da proposta dinal de preços"));
  menu->close();
}

}  // namespace
