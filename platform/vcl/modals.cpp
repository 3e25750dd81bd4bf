/*
 * Sends each question to whatever modals() picks at that moment: real Qt windows, a substitute
 * given to set_modals(), or an answerer that cancels without showing anything. The show functions
 * and confirm() merely fill in a MessageRequest through ask(). The choice rests on two file-wide
 * variables read anew for each question, so a change takes effect from the next one asked.
 */
#include "platform/vcl/modals.h"

#include <QApplication>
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
    // CR LF goes first: were the lone CR replaced before it, one CR LF would turn into two line
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    // The texts come from the files and the fields as well: markup in them is
    // text, and only a line break breaks the line.
    box.setTextFormat(Qt::PlainText);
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
    // With OK alone, Esc counts as OK and the box returns mrOk; a Cancel button, when added, takes
    // Esc over.
    box.setEscapeButton(ok);
    if (request.buttons == MessageButtons::OkCancel) {
      QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
      box.setEscapeButton(cancel);
      if (request.default_answer == DefaultAnswer::Cancel) box.setDefaultButton(cancel);
    }
    box.exec();
    return box.clickedButton() == ok ? mrOk : mrCancel;
  }

  // QDialog's own accept() yields 1, equal to mrOk, but its reject() yields 0, not mrCancel, so
  // test the result against mrOk.
  int exec(QDialog& dialog) override { return dialog.exec(); }
};

// Asks no one: every question is answered as Esc answers it.
class DismissedModals final : public Modals {
 public:
  int message(const MessageRequest&) override { return mrCancel; }
  int exec(QDialog&) override { return mrCancel; }
};

QtModals real;
DismissedModals dismissed_modals;
Modals* current = &real;
bool questions_dismissed = false;

int ask(const QString& caption, const QString& text, MessageIcon icon, MessageButtons buttons,
        DefaultAnswer default_answer = DefaultAnswer::Ok) {
  return modals().message(MessageRequest{caption, text, icon, buttons, default_answer});
}

}  // namespace

// Dismissal outranks a substitute, which stays installed and answers again after
// dismiss_questions(false).
Modals& modals() { return questions_dismissed ? dismissed_modals : *current; }

void set_modals(Modals* m) { current = m ? m : &real; }

void dismiss_questions(bool dismissed) {
  // Set before any dialog is closed, so that a question asked as a result of the closing is
  // already answered Cancel.
  questions_dismissed = dismissed;
  if (!dismissed) return;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(window);
    if (dialog && dialog->isVisible() && dialog->isModal()) dialog->reject();
  }
}

void show_information(const QString& text) {
  ask(QStringLiteral("Information"), text, MessageIcon::Information, MessageButtons::Ok);
}

void show_error(const QString& text) {
  ask(QStringLiteral("Error"), text, MessageIcon::Error, MessageButtons::Ok);
}

bool confirm(const QString& text, DefaultAnswer default_answer) {
  return ask(QStringLiteral("Confirm"), text, MessageIcon::Confirmation, MessageButtons::OkCancel,
             default_answer) == mrOk;
}

void show_plain(const QString& text) {
  ask(application_title(), text, MessageIcon::None, MessageButtons::Ok);
}

}  // namespace vcl
