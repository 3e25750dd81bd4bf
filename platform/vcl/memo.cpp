#include "platform/vcl/memo.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <vector>

#include "platform/rtl/text_reader.h"
#include "platform/vcl/ansi.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/key_press.h"

namespace vcl {

namespace {

// The toolkit lays out a block of the document whole, and reads it whole again
// at every paint, the caret's blink included: a line longer than this is held
// as several blocks, pieces that go on the same line of the text. A piece ends
// after a blank when one lies in its second half, so its words stay whole.
constexpr qsizetype kPieceLength = 32 * 1024;

// The user state of a block that goes on the line of the block before it.
constexpr int kGoesOnTheLine = 1;

bool goes_on_the_line(const QTextBlock& block) {
  return block.isValid() && block.userState() == kGoesOnTheLine;
}

// Where the piece of `line` that starts at `start` ends.
qsizetype piece_end(QStringView line, qsizetype start) {
  const qsizetype end = start + kPieceLength;
  if (end >= line.size()) return line.size();
  const qsizetype blank = line.lastIndexOf(u' ', end - 1);
  return blank >= end - kPieceLength / 2 ? blank + 1 : end;
}

}  // namespace

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
}

std::string Memo::loaded_text(std::string_view bytes) {
  const std::string_view loaded = bytes.substr(0, bytes.find('\0'));
  std::string text;
  text.reserve(loaded.size() + 2);
  rtl::split_list_lines(loaded, [&](std::string_view line) {
    text += line;
    text += "\r\n";
  });
  // Unlike a string list, the memo keeps whether the text's last line has its
  // line end, which the lines alone do not tell.
  if (!text.empty() && loaded.back() != '\r' && loaded.back() != '\n') text.resize(text.size() - 2);
  return text;
}

void Memo::load_text(std::string_view bytes) {
  const QString loaded = from_ansi(loaded_text(bytes));
  QString held;
  held.reserve(loaded.size());
  std::vector<int> pieces;  // the numbers of the blocks that go on a line
  int blocks = 0;
  for (qsizetype start = 0;;) {
    qsizetype end = loaded.indexOf(QLatin1String("\r\n"), start);
    const bool last = end < 0;
    if (last) end = loaded.size();
    const QStringView line = QStringView(loaded).mid(start, end - start);
    qsizetype piece = 0;
    for (qsizetype next; (next = piece_end(line, piece)) < line.size(); piece = next) {
      held += line.mid(piece, next - piece);
      held += u'\n';
      pieces.push_back(++blocks);
    }
    held += line.mid(piece);
    if (last) break;
    held += u'\n';
    ++blocks;
    start = end + 2;
  }
  setPlainText(held);
  for (int number : pieces) document()->findBlockByNumber(number).setUserState(kGoesOnTheLine);
}

qreal Memo::wrap_width() const {
  // Worked out from the geometry rather than read from the viewport, whose size
  // a hidden memo has not been given yet.
  const int viewport = contentsRect().width() - verticalScrollBar()->sizeHint().width();
  return viewport - 2 * document()->documentMargin();
}

std::vector<std::string> Memo::displayed_lines() const {
  std::vector<std::string> lines;
  const qreal width = wrap_width();
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    QTextLayout layout(text, document()->defaultFont());
    layout.setTextOption(document()->defaultTextOption());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      lines.push_back(to_ansi(text.mid(line.textStart(), line.textLength())));
    }
    layout.endLayout();
  }
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

QString Memo::held_text(int from, int to) const {
  QString text;
  for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
       block = block.next()) {
    if (block.position() > from && !goes_on_the_line(block)) text += u'\n';
    const int start = std::max(from - block.position(), 0);
    const int end = std::min(to - block.position(), block.length() - 1);
    text += block.text().mid(start, end - start);
  }
  // A line break typed with Shift+Enter lies inside a block.
  text.replace(QChar::LineSeparator, u'\n');
  return text;
}

std::string Memo::text() const {
  QString text = held_text(0, document()->characterCount() - 1);
  text.replace(u'\n', QLatin1String("\r\n"));
  return to_ansi(text);
}

void Memo::set_sel_start(int offset) {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    const int length = block.length() - 1;  // without its separator
    if (offset <= length) {
      cursor.setPosition(block.position() + offset);
      break;
    }
    const QTextBlock next = block.next();
    if (!next.isValid()) break;
    offset -= length + (goes_on_the_line(next) ? 0 : 2);
    if (offset < 0) {
      cursor.setPosition(next.position());
      break;
    }
  }
  setTextCursor(cursor);
}

QMimeData* Memo::createMimeDataFromSelection() const {
  const QTextCursor cursor = textCursor();
  auto* data = new QMimeData;
  data->setText(held_text(cursor.selectionStart(), cursor.selectionEnd()));
  return data;
}

void Memo::step_over_piece_break(const QKeyEvent& e) {
  QTextCursor cursor = textCursor();
  if (cursor.hasSelection()) return;
  const bool back = e.key() == Qt::Key_Backspace || e.matches(QKeySequence::DeleteStartOfWord);
  const bool forward = e.matches(QKeySequence::Delete) || e.matches(QKeySequence::DeleteEndOfWord);
  if (back && cursor.atBlockStart() && goes_on_the_line(cursor.block())) {
    cursor.movePosition(QTextCursor::PreviousCharacter);
  } else if (forward && cursor.atBlockEnd() && goes_on_the_line(cursor.block().next())) {
    cursor.movePosition(QTextCursor::NextCharacter);
  } else {
    return;
  }
  setTextCursor(cursor);
}

void Memo::keeping_piece_marks(const std::function<void()>& edit) {
  const int start = textCursor().selectionStart();
  const QTextBlock blocks[] = {document()->findBlock(std::max(start - 1, 0)),
                               document()->findBlock(start)};
  const std::pair<int, int> marks[] = {{blocks[0].position(), blocks[0].userState()},
                                       {blocks[1].position(), blocks[1].userState()}};
  edit();
  for (const auto& [position, state] : marks) {
    QTextBlock block = document()->findBlock(position);
    if (block.position() == position) block.setUserState(state);
  }
}

bool Memo::apply_key(QKeyEvent& e) {
  step_over_piece_break(e);
  keeping_piece_marks([&] { QPlainTextEdit::keyPressEvent(&e); });
  return e.isAccepted();
}

void Memo::insertFromMimeData(const QMimeData* source) {
  keeping_piece_marks([&] { QPlainTextEdit::insertFromMimeData(source); });
}

void Memo::keyPressEvent(QKeyEvent* e) {
  press_key(e, OnKeyPress, [this](QKeyEvent& k) { return apply_key(k); });
}

void Memo::inputMethodEvent(QInputMethodEvent* e) {
  input_method(
      e, OnKeyPress,
      [this](QInputMethodEvent& rest) {
        keeping_piece_marks([&] { QPlainTextEdit::inputMethodEvent(&rest); });
      },
      [this](QKeyEvent& k) { return apply_key(k); });
}

void Memo::set_background_color(const QColor& background) {
  set_color(*this, QPalette::Base, background);
}

void Memo::set_font_color(const QColor& text) { set_color(*this, QPalette::Text, text); }

void Memo::set_tab_stop(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }

}  // namespace vcl
