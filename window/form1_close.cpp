// The end of the program from outside its commands. The program's own commands
// close the window only from the header display, where everything typed is
// saved; a close from outside them (the window manager, a termination signal)
// or the end of the desktop session first saves what was typed since the last
// successful "Voltar": the entry screen's table, or the one whose save failed.
#include <QCloseEvent>
#include <QCoreApplication>
#include <exception>

#include "platform/vcl/application.h"
#include "window/form1.h"

bool TForm1::save_before_end(bool may_show_error) {
  try {
    if (in_product_entry()) {
      voltaClick();
    } else if (typed_prices_unsaved_) {
      grava_dados();
      descarrega_matriz();
    }
    return true;
  } catch (const std::exception& error) {
    if (may_show_error) vcl::show_exception(error);
    return false;
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A failed save keeps the window open on the header display, every price
  // still in the table, and the error box says why.
  if (!save_before_end(true)) {
    event->ignore();
    return;
  }
  // Closing the main window ends the program, whatever other window is left on
  // screen; the quit waits for the message loop, which may not run yet.
  event->accept();
  QMetaObject::invokeMethod(
      this, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}
