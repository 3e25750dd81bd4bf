/*
 * Shows message boxes and dialogs through one replaceable object. The helpers for information,
 * errors, confirmations and plain messages build a request and hand it to whichever implementation
 * is current, which at the start is the Qt one. Replacing it therefore redirects all four helpers
 * at once.
 */
#include "platform/vcl/modals.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/vcl/application.h"

namespace vcl {
namespace {

class QtModals final : public Modals {
 public:
  int message(const MessageRequest& request) override {
    QMessageBox box;
    box.setWindowTitle(request.caption);
    QString text = request.text;
    // CR LF is replaced before lone CRs; the other way round, each CR LF would turn into two line
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    box.setText(text);
    switch (request.icon) {
      case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
      case MessageIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
      case MessageIcon::Confirmation:
        box.setIcon(QMessageBox::Question);
        break;
      case MessageIcon::None:
        break;
    }
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // Esc or closing the box counts as OK while that is the only button; with a Cancel button the
    // escape role moves there, so dismissing the box yields mrCancel.
    box.setEscapeButton(ok);
    if (request.buttons == MessageButtons::OkCancel) {
      QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
      box.setEscapeButton(cancel);
    }
    box.exec();
    return box.clickedButton() == ok ? mrOk : mrCancel;
  }

  int exec(QDialog& dialog) override { return dialog.exec(); }
};

QtModals real;
Modals* current = &real;

int ask(const QString& caption, const QString& text, MessageIcon icon, MessageButtons buttons) {
  return modals().message(MessageRequest{caption, text, icon, buttons});
}

}  // namespace

Modals& modals() { return *current; }

// Null brings back the Qt implementation. The pointer is kept without ownership, so the object
// must outlive its time as the current one.
void set_modals(Modals* m) { current = m ? m : &real; }

void show_information(const QString& text) {
  ask(QStringLiteral("Information"), text, MessageIcon::Information, MessageButtons::Ok);
}

void show_error(const QString& text) {
  ask(QStringLiteral("Error"), text, MessageIcon::Error, MessageButtons::Ok);
}

bool confirm(const QString& text) {
  return ask(QStringLiteral("Confirm"), text, MessageIcon::Confirmation,
             MessageButtons::OkCancel) == mrOk;
}

void show_plain(const QString& text) {
  ask(application_title(), text, MessageIcon::None, MessageButtons::Ok);
}

}  // namespace vcl
