#include "platform/vcl/key_press.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <optional>
#include <string_view>

#include "platform/vcl/ansi.h"
#include "platform/vcl/key_codes.h"

namespace vcl {
namespace {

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

QString typed_text(const QKeyEvent& e) {
  if (const std::optional<char> control = control_character(e))
    return QString(QChar(static_cast<unsigned char>(*control)));
  return printable_text(e);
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

// Runs one typed character through the hook and applies what it leaves;
// answers whether the component took the key.
bool type_character(QChar c, const QKeyEvent* original, const KeyPressHook& hook,
                    const ApplyKey& apply) {
  if (!fits_ansi(c)) return true;
  const char typed = to_ansi(QString(c)).front();
  char key = typed;
  if (hook) hook(key);
  if (key == 0) return true;
  const KeyStroke stroke = stroke_for(key, typed, original);
  QKeyEvent applied(QEvent::KeyPress, stroke.key, stroke.modifiers, character_text(key),
                    original && original->isAutoRepeat());
  return apply(applied);
}

}  // namespace

void press_key(QKeyEvent* e, const KeyPressHook& hook, const ApplyKey& apply) {
  const QString typed = typed_text(*e);
  if (typed.isEmpty()) {
    // A key that types nothing acts as in any component; without its text it
    // cannot insert anything on the hook's back.
    QKeyEvent bare(e->type(), e->key(), e->modifiers(), QString(), e->isAutoRepeat(),
                   static_cast<quint16>(e->count()));
    e->setAccepted(apply(bare));
    return;
  }
  e->accept();
  for (QChar c : typed) e->setAccepted(type_character(c, e, hook, apply));
}

void input_method(QInputMethodEvent* e, const KeyPressHook& hook,
                  const ApplyInputMethod& apply_event, const ApplyKey& apply) {
  const QString committed = e->commitString();
  if (committed.isEmpty()) {
    apply_event(*e);
    return;
  }
  QInputMethodEvent rest(e->preeditString(), e->attributes());
  rest.setCommitString(QString(), e->replacementStart(), e->replacementLength());
  apply_event(rest);
  for (QChar c : committed) type_character(c, nullptr, hook, apply);
}

}  // namespace vcl
