#pragma once
// The one seam through which the program asks every modal question: message
// boxes and modal dialogs. The application answers with real Qt windows; a test
// installs a script that answers and records what was asked.
#include <QString>

class QDialog;

namespace vcl {

enum class MessageIcon { None, Information, Error, Confirmation };
enum class MessageButtons { Ok, OkCancel };
// The button that Enter presses and that holds the focus when the box opens.
enum class DefaultAnswer { Ok, Cancel };

// Modal results, with the component library's values.
enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2 };

struct MessageRequest {
  QString caption;
  QString text;  // as the program gives it; a lone CR is a line break on screen
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  DefaultAnswer default_answer = DefaultAnswer::Ok;  // Cancel only with OkCancel
};

class Modals {
 public:
  virtual ~Modals() = default;
  // Shows a message box and returns mrOk or mrCancel.
  virtual int message(const MessageRequest& request) = 0;
  // Runs a dialog modally and returns its result.
  virtual int exec(QDialog& dialog) = 0;
};

// The modals in force: the real ones unless a test installed its own.
Modals& modals();
// Installs `m` (nullptr restores the real ones); the caller keeps ownership.
void set_modals(Modals* m);

// From now on every box and dialog is answered Cancel without being shown, and
// those on screen are closed as Esc would close them: the process is ending and
// no one may be there to answer. A test asks again with `false`.
void dismiss_questions(bool dismissed = true);

// The message boxes of the program's own tests.
void show_information(const QString& text);  // caption "Information"
void show_error(const QString& text);        // caption "Error"
// Caption "Confirm", OK / Cancel; true on OK. A question whose OK gives up
// what was typed has Cancel for its default.
bool confirm(const QString& text, DefaultAnswer default_answer = DefaultAnswer::Ok);
void show_plain(const QString& text);  // caption the application title

}  // namespace vcl
