#pragma once
// A main window whose products working file holds a small table of our own,
// already converted, with its progress window attached: the entry screen's
// tests start from "&Cotação Geral" on it.
#include <QApplication>
#include <string>

#include "main_window.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/menu.h"
#include "support/fault_guard.h"
#include "window/tbarra.h"

class EntryWindow {
 public:
  explicit EntryWindow(const std::string& dados, const std::string& regdes = "") {
    window.form->set_progress_window(&barra);
    TempFolder::write("dados.tmr", dados);
    TempFolder::write("REGDES.TXT", regdes);
    form().state.cliente.tabela_criada = 1;
    window.show();
  }

  TForm1& form() { return *window.form; }
  // The window system gives the input back to the main window once the
  // progress window closes; the offscreen platform leaves no window active,
  // so the tests hand it back as the window system does.
  void cotacao_geral() {
    form().Cotao2->click();
    reactivate();
  }
  // "&Cotação Geral", then 99 typed over the first product's price, which
  // shows selected whole: a price held in memory only, until "Voltar".
  void type_99_over_the_first_price() {
    cotacao_geral();
    press(Qt::Key_Backspace);
    type("99");
  }
  void reactivate() {
    form().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.form.get()));
  }
  QWidget* focused() const { return QApplication::focusWidget(); }
  // A button clicked with the mouse, which also gives it the focus.
  void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // Keys as a user types them, to whatever has the focus.
  void type(const QString& text) { QTest::keyClicks(focused(), text); }
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    window.press(key, modifiers);
  }

  // One product priced with the keyboard alone, as a supplier types it: the
  // shown price cleared, the price, Enter, the brand, Enter onto "Próximo" (or
  // "Voltar" on the last product), and Enter on that button.
  void price_with_keyboard(const QString& price, const QString& brand) {
    press(Qt::Key_Backspace);
    type(price);
    press(Qt::Key_Return);
    type(brand);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
  }

  FaultGuard fault_guard;
  MainWindow window;
  Tbarra barra;
};
