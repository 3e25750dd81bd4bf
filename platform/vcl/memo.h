#pragma once
// A multi-line memo: it wraps long lines at its width (between words, inside a
// word wider than a line), always shows its vertical scroll bar, and Tab leaves
// it. Its lines can be read back as it displays them, which is how a text file
// is read line by line through it. Its hint, if any, is a status tip.
//
// A line of a loaded text longer than some 32,000 characters is held in pieces
// that wrap each on its own, so a piece ends its screen line: the memo takes a
// text of one long line as fast as one of many lines, and does not lay that
// line out again at every blink of its caret.
//
// Its text is counted as Windows counts it, every line break as the two
// characters CR LF; OnKeyPress sees every typed character before the memo
// applies it, as an edit's does (platform/vcl/edit.h).
#include <QPlainTextEdit>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class Memo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit Memo(QWidget* parent = nullptr);

  // Replaces the text with `bytes` (Windows-1252), as a file is loaded whole:
  // a NUL byte ends the text, and CR LF, a lone CR or a lone LF ends a line.
  void load_text(std::string_view bytes);
  // The text, as text() gives it, that load_text(bytes) leaves in the memo.
  static std::string loaded_text(std::string_view bytes);

  // The lines as the memo displays them, in Windows-1252: each line of the text
  // broken where the word wrap breaks it at the memo's present width and where
  // a piece of a long line ends, a broken line keeping its blanks at the break.
  // An empty last line, after the text's final line end, is not counted.
  std::vector<std::string> displayed_lines() const;

  // The text in Windows-1252, every line break as CR LF.
  std::string text() const;
  // Puts the insertion point `offset` characters into text(), or at its end
  // when the text is shorter; an offset inside a line break lands after it.
  void set_sel_start(int offset);

  std::function<void(char& key)> OnKeyPress;

  void set_background_color(const QColor& background);
  void set_font_color(const QColor& text);
  // Without a tab stop the memo takes the focus only when clicked.
  void set_tab_stop(bool on);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  // What is copied or cut: the selected text, with no break between the pieces
  // of a long line.
  QMimeData* createMimeDataFromSelection() const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  bool apply_key(QKeyEvent& e);
  // Backspace at the start of a piece of a long line, or Delete at the end of
  // one, takes the character beyond the break between the pieces, which is no
  // character of the text: the insertion point steps over that break first.
  void step_over_piece_break(const QKeyEvent& e);
  // An edit that joins two blocks leaves the joined one the mark of the later
  // block, where it starts as the earlier one did: the marks of the blocks
  // about the insertion point are put back after `edit`.
  void keeping_piece_marks(const std::function<void()>& edit);
  // The text between two positions of the document, every line break as LF,
  // the pieces of a long line joined.
  QString held_text(int from, int to) const;
  // The width the text wraps at: the viewport's, less the document's margins.
  qreal wrap_width() const;
};

}  // namespace vcl
