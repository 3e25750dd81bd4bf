#pragma once
// A main window built as the start-up builds it, in a fresh copy of the sample
// diskette whose header names a supplier, with every box answered by a script.
#include <QApplication>
#include <QTest>
#include <memory>

#include "platform/vcl/application.h"
#include "support/scripted_modals.h"
#include "support/temp_folder.h"
#include "window/form1.h"

class MainWindow {
 public:
  MainWindow() {
    folder_.copy_from(TAMIREL_EXAMPLES);
    TempFolder::write("REGCAB.TXT",
                      "\"S\xE3o Joaquim do Arapira\xED\",0042,\"COMERCIAL TESTE LTDA\","
                      "\"PREFEITURA MUNICIPAL\",\"0018725\",\"PREG\xC3O PRESENCIAL\","
                      "\"11222333000181\"\r\n");
    vcl::set_application_title(QStringLiteral("Tamirel"));
    form = std::make_unique<TForm1>();
  }

  // Shows the window as the message loop does, active, with the input in it.
  void show() {
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // A key pressed in the window: it goes to the focused component, or to the
  // window itself when none has the focus.
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : form.get(), key, modifiers);
  }

  const TempFolder& folder() const { return folder_; }

  ScriptedModals modals;
  std::unique_ptr<TForm1> form;

 private:
  TempFolder folder_;
};
