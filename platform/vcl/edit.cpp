#include "platform/vcl/edit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QValidator>
#include <limits>

#include "platform/vcl/ansi.h"
#include "platform/vcl/key_press.h"

namespace vcl {
namespace {

// Upper case as a validator, because QLineEdit runs it on every change of the
// text, typed, pasted or assigned alike. A letter whose capital Windows-1252
// cannot hold ("ß", "µ") stays as it is.
class UpperCase final : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& /*cursor*/) const override {
    for (QChar& c : input) {
      const QChar upper = c.toUpper();
      if (fits_ansi(upper)) c = upper;
    }
    return Acceptable;
  }
};

}  // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(std::numeric_limits<int>::max());
  connect(this, &QLineEdit::textChanged, this, &Edit::text_changed_to);
}

std::string Edit::bytes() const { return to_ansi(text()); }

void Edit::set_bytes(const std::string& text) { setText(from_ansi(text)); }

void Edit::set_upper_case(bool on) {
  if (on == upper_case()) return;
  const QValidator* old = validator();
  setValidator(on ? new UpperCase(this) : nullptr);
  delete old;
}

bool Edit::upper_case() const { return dynamic_cast<const UpperCase*>(validator()) != nullptr; }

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
