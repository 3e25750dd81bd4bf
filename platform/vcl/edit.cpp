#include "platform/vcl/edit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QValidator>
#include <limits>
#include <optional>

#include "platform/vcl/ansi.h"

namespace vcl {
namespace {

constexpr char kBackspace = 0x08;
constexpr char kEnter = 0x0D;
constexpr char kEsc = 0x1B;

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

bool with_alt(const QKeyEvent& e) {
  return (e.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) != 0;
}

bool with_ctrl(const QKeyEvent& e) { return (e.modifiers() & Qt::ControlModifier) != 0; }

// The control character a key types, as Windows gives it.
std::optional<char> control_character(const QKeyEvent& e) {
  if (with_alt(e)) return std::nullopt;
  if (with_ctrl(e)) {
    if (e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z)
      return static_cast<char>(e.key() - Qt::Key_A + 1);
    return std::nullopt;
  }
  switch (e.key()) {
    case Qt::Key_Backspace:
      return kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kEnter;
    case Qt::Key_Escape:
      return kEsc;
    default:
      return std::nullopt;
  }
}

// The printable characters a key types; empty for a key that types none.
QString printable_text(const QKeyEvent& e) {
  if (with_alt(e) || with_ctrl(e)) return QString();
  const QString text = e.text();
  for (QChar c : text)
    if (c.category() == QChar::Other_Control) return QString();
  return text;
}

QString character_text(char key) { return from_ansi(std::string_view(&key, 1)); }

// The key event that applies `key`: the typed key itself when the hook kept
// it, else the key that types the replacement.
struct KeyStroke {
  int key;
  Qt::KeyboardModifiers modifiers;
};

KeyStroke stroke_for(char key, char typed, const QKeyEvent* original) {
  if (original && key == typed) return {original->key(), original->modifiers()};
  const auto byte = static_cast<unsigned char>(key);
  if (key == kBackspace) return {Qt::Key_Backspace, Qt::NoModifier};
  if (key == kEnter) return {Qt::Key_Return, Qt::NoModifier};
  if (key == kEsc) return {Qt::Key_Escape, Qt::NoModifier};
  if (byte >= 0x01 && byte <= 0x1A) return {Qt::Key_A + byte - 1, Qt::ControlModifier};
  return {Qt::Key_unknown, Qt::NoModifier};
}

}  // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(std::numeric_limits<int>::max());
  connect(this, &QLineEdit::textChanged, this, &Edit::textChangedTo);
}

std::string Edit::text() const { return to_ansi(QLineEdit::text()); }

void Edit::setText(const std::string& bytes) { QLineEdit::setText(from_ansi(bytes)); }

void Edit::setUpperCase(bool on) {
  if (on == upperCase()) return;
  const QValidator* old = validator();
  setValidator(on ? new UpperCase(this) : nullptr);
  delete old;
}

bool Edit::upperCase() const { return dynamic_cast<const UpperCase*>(validator()) != nullptr; }

// QLineEdit also reports a change to a text that upper case turns back into
// the one it held; only a real change runs OnChange.
void Edit::textChangedTo(const QString& now) {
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

void Edit::keyPressEvent(QKeyEvent* e) {
  QString typed;
  if (const std::optional<char> control = control_character(*e)) {
    typed = QString(QChar(static_cast<unsigned char>(*control)));
  } else {
    typed = printable_text(*e);
  }
  if (typed.isEmpty()) {
    // A key that types nothing acts as in any edit; without its text it
    // cannot insert anything on the hook's back.
    QKeyEvent bare(e->type(), e->key(), e->modifiers(), QString(), e->isAutoRepeat(),
                   static_cast<quint16>(e->count()));
    QLineEdit::keyPressEvent(&bare);
    e->setAccepted(bare.isAccepted());
    return;
  }
  e->accept();
  for (QChar c : typed) e->setAccepted(typeCharacter(c, e));
}

// Dead keys and compose sequences arrive as committed text, not as key
// presses; their characters go through the hook all the same.
void Edit::inputMethodEvent(QInputMethodEvent* e) {
  const QString committed = e->commitString();
  if (committed.isEmpty()) {
    QLineEdit::inputMethodEvent(e);
    return;
  }
  QInputMethodEvent rest(e->preeditString(), e->attributes());
  rest.setCommitString(QString(), e->replacementStart(), e->replacementLength());
  QLineEdit::inputMethodEvent(&rest);
  for (QChar c : committed) typeCharacter(c, nullptr);
}

bool Edit::typeCharacter(QChar c, const QKeyEvent* original) {
  if (!fits_ansi(c)) return true;
  const char typed = to_ansi(QString(c)).front();
  char key = typed;
  if (OnKeyPress) OnKeyPress(key);
  if (key == 0) return true;
  const KeyStroke stroke = stroke_for(key, typed, original);
  QKeyEvent apply(QEvent::KeyPress, stroke.key, stroke.modifiers, character_text(key),
                  original && original->isAutoRepeat());
  QLineEdit::keyPressEvent(&apply);
  return apply.isAccepted();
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
