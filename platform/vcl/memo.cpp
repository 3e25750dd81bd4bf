#include "platform/vcl/memo.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "platform/rtl/text_reader.h"
#include "platform/vcl/ansi.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/key_press.h"

namespace vcl {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
}

std::string Memo::loadedText(std::string_view bytes) {
  const std::string loaded(bytes.substr(0, bytes.find('\0')));
  std::string text;
  text.reserve(loaded.size() + 2);
  rtl::split_list_lines(loaded, [&](const std::string& line) {
    text += line;
    text += "\r\n";
  });
  // Unlike a string list, the memo keeps whether the text's last line has its
  // line end, which the lines alone do not tell.
  if (!text.empty() && loaded.back() != '\r' && loaded.back() != '\n') text.resize(text.size() - 2);
  return text;
}

void Memo::loadText(std::string_view bytes) {
  QString text = from_ansi(loadedText(bytes));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  setPlainText(text);
}

qreal Memo::wrapWidth() const {
  // Worked out from the geometry rather than read from the viewport, whose size
  // a hidden memo has not been given yet.
  const int viewport = contentsRect().width() - verticalScrollBar()->sizeHint().width();
  return viewport - 2 * document()->documentMargin();
}

std::vector<std::string> Memo::displayedLines() const {
  std::vector<std::string> lines;
  const qreal width = wrapWidth();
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

std::string Memo::text() const {
  // The raw text keeps a no-break space, which the plain text turns into a blank.
  QString raw = document()->toRawText();
  raw.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  raw.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
  return to_ansi(raw);
}

void Memo::setSelStart(int offset) {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    const int length = block.length() - 1;  // without its separator
    if (offset <= length) {
      cursor.setPosition(block.position() + offset);
      break;
    }
    offset -= length + 2;
    if (offset < 0 && block.next().isValid()) {
      cursor.setPosition(block.next().position());
      break;
    }
  }
  setTextCursor(cursor);
}

bool Memo::apply_key(QKeyEvent& e) {
  QPlainTextEdit::keyPressEvent(&e);
  return e.isAccepted();
}

void Memo::keyPressEvent(QKeyEvent* e) {
  press_key(e, OnKeyPress, [this](QKeyEvent& k) { return apply_key(k); });
}

void Memo::inputMethodEvent(QInputMethodEvent* e) {
  input_method(
      e, OnKeyPress, [this](QInputMethodEvent& rest) { QPlainTextEdit::inputMethodEvent(&rest); },
      [this](QKeyEvent& k) { return apply_key(k); });
}

void Memo::set_background_color(const QColor& background) {
  set_color(*this, QPalette::Base, background);
}

void Memo::set_font_color(const QColor& text) { set_color(*this, QPalette::Text, text); }

void Memo::setTabStop(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }

}  // namespace vcl
