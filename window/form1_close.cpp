// The end of the program. The program's own commands close the window only
// from the header display, where everything typed is saved unless a "Voltar"
// failed; any close (the window manager, "&Sair", a termination signal) or the
// end of the desktop session first saves what was typed since the last
// successful "Voltar": the entry screen's table, or the one whose save failed.
#include <QCloseEvent>
#include <QCoreApplication>
#include <exception>

#include "data/product_tables.h"
#include "data/progress.h"
#include "platform/vcl/application.h"
#include "platform/vcl/modals.h"
#include "window/form1.h"

bool TForm1::holds_unsaved_prices() const { return in_product_entry() || typed_prices_unsaved_; }

void TForm1::save_typed_prices() {
  if (in_product_entry()) {
    voltaClick();
  } else if (typed_prices_unsaved_) {
    grava_dados();
    typed_prices_unsaved_ = false;
    descarrega_matriz();
  }
}

bool TForm1::save_before_end(bool may_show_error) {
  try {
    save_typed_prices();
    return true;
  } catch (const std::exception& error) {
    if (may_show_error) vcl::show_exception(error);
    return false;
  }
}

void TForm1::save_at_process_end() {
  if (!holds_unsaved_prices()) return;
  // No progress on view: the display may be gone.
  SilentProgress none;
  ::grava_dados(state, none);
}

void TForm1::close_without_asking() {
  closing_without_asking_ = true;
  close();
}

// A save that failed shows its error, then asks whether to end without the
// prices it could not save; anything but OK keeps the window open on the
// header display with every price still in the table.
bool TForm1::saved_or_given_up() {
  try {
    save_typed_prices();
    return true;
  } catch (const std::exception& error) {
    vcl::show_exception(error);
    return vcl::confirm(QString::fromUtf8("As cotações digitadas não foram gravadas!\r"
                                          "Voce deseja sair sem gravá-las?"),
                        vcl::DefaultAnswer::Cancel);
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  event->ignore();
  // The window manager's close reaches the window also while a command runs
  // (its progress window takes events): it waits until the command returned.
  if (event->spontaneous() && vcl::command_running()) {
    vcl::when_no_command_runs(*this, [this] { close(); });
    return;
  }
  bool ends = closing_without_asking_;
  if (!ends) vcl::run_command([this, &ends] { ends = saved_or_given_up(); });
  if (!ends) return;
  // Closing the main window ends the program, whatever other window is left on
  // screen; the quit waits for the message loop, which may not run yet.
  event->accept();
  QMetaObject::invokeMethod(
      this, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}
