#pragma once
// A single-line edit with the events the windows rely on:
// - OnChange runs once for every change of the text, whatever its cause (typing,
//   Backspace, Delete, cut, paste, undo, or the program assigning a different
//   text), inside that change; assigning the text the edit already holds runs
//   nothing.
// - OnKeyPress sees every typed character, as its Windows-1252 byte, before the
//   edit applies it, and may replace it or drop it by setting it to 0. Control
//   keys come as control characters: Backspace 0x08, Enter 0x0D, Esc 0x1B and
//   Ctrl+A..Ctrl+Z 0x01..0x1A (so Ctrl+C 0x03, Ctrl+V 0x16, Ctrl+X 0x18,
//   Ctrl+Z 0x1A); a dropped Ctrl+V, Ctrl+X or Ctrl+Z does not paste, cut or
//   undo. Keys that type no character (Delete, arrows, Home, End, Shift+Insert,
//   Ctrl+Insert, Shift+Delete) bypass it and act as in any edit; so does the
//   context menu. Characters composed with dead keys pass through it too. A
//   character that Windows-1252 cannot hold cannot be typed.
// - It holds one line as it shows it: each line break (CR LF, CR or LF) and
//   every other control character but Tab, typed, pasted or assigned, becomes
//   a blank, so what it shows is what the program reads.
// - In upper case, every character typed, pasted or assigned is turned into
//   its upper-case letter where Windows-1252 has one ("ç" becomes "Ç").
// - Getting the focus other than by a mouse click selects the whole text;
//   focus coming back to it with its window or from a popup keeps the
//   selection it had.
// - The window's shortcuts come before the edit's own keys (a menu's Ctrl+C
//   runs the menu item, it does not copy).
// - There is no length limit. Hints are status tips (setStatusTip), never
//   tooltips.
#include <QLineEdit>
#include <functional>
#include <string>

namespace vcl {

class TextRules;

class Edit : public QLineEdit {
  Q_OBJECT

 public:
  explicit Edit(QWidget* parent = nullptr);

  // The text as Windows-1252 bytes. Assigning runs OnChange when the text
  // changes (setText with a QString does the same).
  std::string bytes() const;
  void set_bytes(const std::string& text);

  void set_upper_case(bool on);
  bool upper_case() const;

  std::function<void()> OnChange;
  std::function<void(char& key)> OnKeyPress;

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void text_changed_to(const QString& now);
  // The edit's own handling of a key the hook left; true when it took it.
  bool apply_key(QKeyEvent& e);

  TextRules* const rules_;
  QString last_text_;
  bool focus_resumes_ = false;  // the focus left with the window or to a popup
};

}  // namespace vcl
