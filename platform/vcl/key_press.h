#pragma once
// The key-press hook that the edits and the memos share: each character a key
// types reaches the hook as its Windows-1252 byte before the component applies
// it, and the hook may replace it or drop it by setting it to 0. Control keys
// come as control characters (Backspace 0x08, Enter 0x0D, Esc 0x1B, Ctrl+A..
// Ctrl+Z 0x01..0x1A); keys that type no character bypass the hook. A character
// that Windows-1252 cannot hold cannot be typed.
#include <QString>
#include <functional>

class QInputMethodEvent;
class QKeyEvent;

namespace vcl {

using KeyPressHook = std::function<void(char& key)>;
// The component's own handling of a key event; answers whether it took the key.
using ApplyKey = std::function<bool(QKeyEvent& key)>;

// A key pressed in the component: its characters go through `hook` one by
// one and what the hook leaves is applied; a key that types nothing is applied
// without its text. Sets whether the key was taken on `e`.
void press_key(QKeyEvent* e, const KeyPressHook& hook, const ApplyKey& apply);

// An input method's event (dead keys, compose sequences): applied through
// `apply_event` without its committed text, whose characters then go through
// `hook` one by one as typed keys would.
using ApplyInputMethod = std::function<void(QInputMethodEvent& e)>;
void input_method(QInputMethodEvent* e, const KeyPressHook& hook,
                  const ApplyInputMethod& apply_event, const ApplyKey& apply);

}  // namespace vcl
