#include "platform/vcl/edit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QValidator>
#include <limits>

#include "platform/vcl/ansi.h"
#include "platform/vcl/key_press.h"

namespace vcl {

// The edit's rules for its text as a validator, because QLineEdit runs it on
// every change of the text, typed, pasted or assigned alike.
// - One line, held as shown: QLineEdit shows a line break or any control
//   character but Tab as a blank, so the edit holds that blank; a CR LF is one
//   line break. What is shown is then what the program reads and stores.
// - In upper case, a letter whose capital Windows-1252 cannot hold ("ß", "µ")
//   stays as it is.
class TextRules final : public QValidator {
 public:
  using QValidator::QValidator;

  bool upper_case = false;

  State validate(QString& input, int& cursor) const override {
    const int typed_cursor = cursor;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
      QChar c = input[i];
      if (c == QChar('\r') && i + 1 < input.size() && input[i + 1] == QChar('\n')) {
        if (i < typed_cursor) --cursor;
        continue;
      }
      if (c.unicode() < 0x20 && c != QChar('\t')) c = QChar(' ');
      if (upper_case) {
        const QChar upper = c.toUpper();
        if (fits_ansi(upper)) c = upper;
      }
      input[kept++] = c;
    }
    input.truncate(kept);
    return Acceptable;
  }
};

Edit::Edit(QWidget* parent) : QLineEdit(parent), rules_(new TextRules(this)) {
  setMaxLength(std::numeric_limits<int>::max());
  setValidator(rules_);
  connect(this, &QLineEdit::textChanged, this, &Edit::text_changed_to);
}

std::string Edit::bytes() const { return to_ansi(text()); }

void Edit::set_bytes(const std::string& text) { setText(from_ansi(text)); }

void Edit::set_upper_case(bool on) { rules_->upper_case = on; }

bool Edit::upper_case() const { return rules_->upper_case; }

// QLineEdit also reports a change to a text that upper case turns back into
// the one it held; only a real change runs OnChange.
void Edit::text_changed_to(const QString& now) {
  if (now == last_text_) return;
  last_text_ = now;
  if (OnChange) OnChange();
}

bool Edit::event(QEvent* e) {
  // Not claiming the override lets the window's shortcuts run first; keys
  // that no shortcut takes still arrive as key presses.
  if (e->type() == QEvent::ShortcutOverride) return QWidget::event(e);
  return QLineEdit::event(e);
}

bool Edit::apply_key(QKeyEvent& e) {
  QLineEdit::keyPressEvent(&e);
  return e.isAccepted();
}

// Enter and Esc, which the edit does not take, go on to the window.
void Edit::keyPressEvent(QKeyEvent* e) {
  press_key(e, OnKeyPress, [this](QKeyEvent& k) { return apply_key(k); });
}

// Dead keys and compose sequences arrive as committed text, not as key
// presses; their characters go through the hook all the same.
void Edit::inputMethodEvent(QInputMethodEvent* e) {
  input_method(
      e, OnKeyPress, [this](QInputMethodEvent& rest) { QLineEdit::inputMethodEvent(&rest); },
      [this](QKeyEvent& k) { return apply_key(k); });
}

void Edit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  const bool resumes = focus_resumes_ && (e->reason() == Qt::ActiveWindowFocusReason ||
                                          e->reason() == Qt::PopupFocusReason);
  focus_resumes_ = false;
  if (e->reason() != Qt::MouseFocusReason && !resumes) selectAll();
}

void Edit::focusOutEvent(QFocusEvent* e) {
  focus_resumes_ =
      e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
  QLineEdit::focusOutEvent(e);
}

}  // namespace vcl
