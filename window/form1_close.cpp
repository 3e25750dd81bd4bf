// A close of the main window. The program's own commands close it only from
// the header display, where everything typed is saved; a close from outside
// them (the window manager, the session's end, a termination signal) during
// product entry first saves as "Voltar" does.
#include <QCloseEvent>
#include <QCoreApplication>
#include <exception>

#include "platform/vcl/application.h"
#include "window/form1.h"

void TForm1::closeEvent(QCloseEvent* event) {
  if (in_product_entry()) {
    try {
      voltaClick();
    } catch (const std::exception& error) {
      // The save failed: the window stays open on the header display, with
      // every price still in the table, and the user is told why.
      vcl::show_exception(error);
      event->ignore();
      return;
    }
  }
  // Closing the main window ends the program, whatever other window is left on
  // screen; the quit waits for the message loop, which may not run yet.
  event->accept();
  QMetaObject::invokeMethod(
      this, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}
