/*
 * Sends shortcuts and Alt keys to the main window and checks which of them close it, open a menu,
 * move the focus or touch the clipboard. Most tests about ending the program run a real event loop
 * through loop_ends_after, since a hidden window alone does not prove that the loop stops. Longer
 * key sequences go through type, which sends each key to the open popup or to the window. The
 * clipboard tests put a known text there first and expect to find it again.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

#include "entry_window.h"
#include "main_window.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/menu.h"

namespace {

// Runs the message loop as the program does, with `action` as its first event;
// returns whether the loop ended by itself (a stray window would keep it going).
bool loop_ends_after(const std::function<void()>& action) {
  // Delivers events still queued from building and showing the window; otherwise they could run
  // ahead of the action inside the loop.
  QCoreApplication::processEvents();
  bool ended_by_itself = true;
  QTimer::singleShot(0, action);
  // A local timer: when the loop ends early it is destroyed on return, so its handler cannot run
  // later with dangling references to these locals.
  QTimer stray;
  stray.setSingleShot(true);
  QObject::connect(&stray, &QTimer::timeout, [&] {
    ended_by_itself = false;
    QCoreApplication::quit();
  });
  // Five seconds bound the wait, so a loop that does not end gives a failed check instead of a
  // hanging test run.
  stray.start(5000);
  QApplication::exec();
  return ended_by_itself;
}

TEST(MainWindowKeys, CtrlSInTheHeaderDisplayEndsTheProgram) {
  MainWindow w;
  w.show();
  EXPECT_TRUE(loop_ends_after([&] { w.press(Qt::Key_S, Qt::ControlModifier); }));
  EXPECT_FALSE(w.form->isVisible());
}

TEST(MainWindowKeys, SairEndsTheProgramWhateverWindowIsLeftOnScreen) {
  MainWindow w;
  w.show();
  QWidget left_on_screen;
  // Without this attribute Qt leaves the window out when it decides whether the last one has
  // closed. The loop must therefore end although this window is still visible.
  left_on_screen.setAttribute(Qt::WA_QuitOnClose, false);
  left_on_screen.show();
  EXPECT_TRUE(loop_ends_after([&] { w.form->Sair1->trigger(); }));
  EXPECT_FALSE(w.form->isVisible());
}

TEST(MainWindowKeys, ACloseFromOutsideEndsTheProgram) {
  MainWindow w;
  w.show();
  EXPECT_TRUE(loop_ends_after([&] { w.form->close(); }));
}

TEST(MainWindowKeys, CtrlSOutsideTheHeaderDisplayDoesNothingAndTypesNothing) {
  const std::pair<const char*, void (TForm1::*)()> states[] = {
      {"product entry", &TForm1::show_product_entry},
      {"search by code", &TForm1::show_search_by_code},
      {"search by name", &TForm1::show_search_by_name}};
  for (const auto& [name, enter] : states) {
    SCOPED_TRACE(name);
    MainWindow w;
    w.form->state.total_produtos = 2;
    w.show();
    (w.form.get()->*enter)();
    auto* field = qobject_cast<vcl::Edit*>(QApplication::focusWidget());
    // The field is used right below, so a state that puts the focus elsewhere has to stop the test
    // here.
    ASSERT_NE(field, nullptr);
    field->set_bytes(std::string("12"));
    // Puts the cursor after "12" with nothing selected, so a letter let through would be added to
    // the text.
    field->end(false);
    char seen = 0;
    // Records any character handed to the field. An unchanged text alone would not tell a key
    // stopped on its way from one that the field itself refused.
    field->OnKeyPress = [&](char& key) { seen = key; };
    w.press(Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.form->isVisible());
    EXPECT_EQ(field->bytes(), "12");
    EXPECT_EQ(seen, 0) << "the key reached the field";
  }
}

TEST(MainWindowKeys, CtrlCAndCtrlROpenNothingAndCopyNothing) {
  struct Row {
    const char* name;
    // Brings the window into the state to test and returns the widget that must then hold the
    // focus; null means that no widget holds it.
    std::function<QWidget*(TForm1&)> focus;
  } rows[] = {
      {"the window, in the header display", [](TForm1&) -> QWidget* { return nullptr; }},
      {"the price field",
       [](TForm1& f) -> QWidget* {
         f.show_product_entry();
         return f.vr_unitario;
       }},
      {"the brand field",
       [](TForm1& f) -> QWidget* {
         f.show_product_entry();
         f.marca->setFocus();
         return f.marca;
       }},
      {"the search field",
       [](TForm1& f) -> QWidget* {
         f.show_search_by_code();
         return f.ed_cod_ent;
       }},
      {"the help memo",
       [](TForm1& f) -> QWidget* {
         f.Memo1->show();
         f.Memo1->setFocus();
         f.Memo1->selectAll();
         return f.Memo1;
       }},
  };
  for (const Row& r : rows) {
    // Both keys get a fresh window, so nothing the first one does can influence the second.
    for (Qt::Key key : {Qt::Key_C, Qt::Key_R}) {
      SCOPED_TRACE(std::string(r.name) + (key == Qt::Key_C ? ", Ctrl+C" : ", Ctrl+R"));
      MainWindow w;
      w.form->state.total_produtos = 2;
      w.show();
      QWidget* focus = r.focus(*w.form);
      ASSERT_EQ(QApplication::focusWidget(), focus);
      // Selected text gives a copy something to take. With nothing selected the clipboard would
      // stay the same even if Ctrl+C worked.
      if (auto* field = qobject_cast<QLineEdit*>(focus)) {
        field->setText("4,5000");
        field->selectAll();
      }
      QGuiApplication::clipboard()->setText("antes");
      w.press(key, Qt::ControlModifier);
      QCoreApplication::processEvents();
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu opened";
      EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
      EXPECT_TRUE(w.form->isVisible());
    }
  }
}

using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;

// Keys as a user types them: into an open menu when there is one. The window
// system gives the input back to the main window when a menu or the progress
// window closes; the offscreen platform does not, so this hands it back.
void type(EntryWindow& w, const Keys& keys) {
  for (const auto& [key, modifiers] : keys) {
    // Asked again for each key, because the key before may have opened or closed a menu: in Alt+C,
    // T the first goes to the window and the second to the menu.
    if (QWidget* popup = QApplication::activePopupWidget())
      QTest::keyClick(popup, key, modifiers);
    else
      w.press(key, modifiers);
    QCoreApplication::processEvents();
    if (!QApplication::activePopupWidget() && !w.form().isActiveWindow()) w.reactivate();
  }
}

// The first product has neither price nor brand, so a digit can be typed into its price field
// straight away; the second has both.
const std::string kTable =
    "1,1,CANETA,UNIDADE,3.000,,0.0000\r\n"
    "2,1,LAPIS,CAIXA,1.000,MARCA,12.5000\r\n";

// The menu bar leaves the application's event filters after any Alt use; the
// shortcut rule must stay.
TEST(MainWindowKeys, CtrlCCopiesNothingAfterAnAltUseOfTheMenus) {
  struct Row {
    const char* name;
    Keys keys;
    const char* field;
  } rows[] = {
      {"Alt+C, T: the search field", {{Qt::Key_C, Qt::AltModifier}, {Qt::Key_T, {}}}, "ed_cod_ent"},
      {"Alt+C, N: the search field", {{Qt::Key_C, Qt::AltModifier}, {Qt::Key_N, {}}}, "ed_cod_ent"},
      {"Alt+A: the help memo", {{Qt::Key_A, Qt::AltModifier}}, "Memo1"},
      {"Alt+C, C, price, Enter: the brand field",
       {{Qt::Key_C, Qt::AltModifier}, {Qt::Key_C, {}}, {Qt::Key_1, {}}, {Qt::Key_Return, {}}},
       "marca"},
      {"Alt+R, Esc, Alt+C, T: the search field",
       {{Qt::Key_R, Qt::AltModifier},
        {Qt::Key_Escape, {}},
        {Qt::Key_C, Qt::AltModifier},
        {Qt::Key_T, {}}},
       "ed_cod_ent"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EntryWindow w(kTable);
    type(w, r.keys);
    // The sequence must have closed its own menus, or the check for an opened menu below would
    // find one that was there before Ctrl+C.
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_EQ(focus->objectName(), QString::fromLatin1(r.field));
    // The help memo is not a QLineEdit, so the text it already shows is selected instead.
    if (auto* field = qobject_cast<QLineEdit*>(focus)) {
      field->setText("ALFA");
      field->selectAll();
    } else {
      w.form().Memo1->selectAll();
    }
    QGuiApplication::clipboard()->setText("antes");
    w.press(Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu opened";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
    EXPECT_EQ(QApplication::focusWidget(), focus);
  }
}

TEST(MainWindowKeys, CtrlSStillEndsTheProgramAfterAnAltUseOfTheMenus) {
  EntryWindow w(kTable);
  // Alt+A shows the help memo and Esc hides it, which leaves the menus used once through Alt and
  // nothing open over the window.
  type(w, {{Qt::Key_A, Qt::AltModifier}, {Qt::Key_Escape, {}}});
  ASSERT_TRUE(w.form().Memo1->isHidden());
  EXPECT_TRUE(loop_ends_after([&] { w.press(Qt::Key_S, Qt::ControlModifier); }));
  EXPECT_FALSE(w.form().isVisible());
}

TEST(MainWindowKeys, AltWithTheMarkedLetterOpensABarItemsMenu) {
  MainWindow w;
  w.show();
  w.press(Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(QApplication::activePopupWidget(), w.form->Relatrios1->menu());
  w.press(Qt::Key_Escape);
}

TEST(MainWindowKeys, AltWithTheMarkedLetterRunsABarItemsCommand) {
  MainWindow w;
  w.show();
  w.press(Qt::Key_S, Qt::AltModifier);
  EXPECT_FALSE(w.form->isVisible());
}

TEST(MainWindowKeys, AltOpensAndRunsNothingThatIsDisabled) {
  MainWindow w;
  w.form->state.total_produtos = 2;
  w.show();
  w.form->show_product_entry();
  // R and S are the letters that open a menu and close the window in the two tests above; in
  // product entry the same keys must do neither.
  for (Qt::Key key : {Qt::Key_C, Qt::Key_R, Qt::Key_E, Qt::Key_S}) {
    w.press(key, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(w.form->isVisible());
  }
}

TEST(MainWindowKeys, TheShowStepClosesAWindowWhoseSupplierWasNotConfirmed) {
  MainWindow w;
  w.form->state.fornecedor_ok = false;
  // No events are processed between this call and the check, so the window has to be closed again
  // by the time show() returns.
  w.form->show();
  EXPECT_FALSE(w.form->isVisible());
}

}  // namespace
