/*
 * Keeps a plain-text caption label fitted to its contents: a new caption, a font change or turning
 * auto size on each leads to one resize step, which does nothing while auto size is off.
 */
#include "platform/vcl/label.h"

#include <QEvent>

#include "platform/vcl/graphics.h"

namespace vcl {

Label::Label(const QString& caption, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAutoFillBackground(true);
  QLabel::setText(caption);
}

void Label::setText(const QString& caption) {
  QLabel::setText(caption);
  fitToText();
}

void Label::setAutoSize(bool on) {
  auto_size_ = on;
  fitToText();
}

void Label::setColor(const QColor& background) { set_color(*this, QPalette::Window, background); }

void Label::setFontColor(const QColor& text) { set_color(*this, QPalette::WindowText, text); }

void Label::changeEvent(QEvent* event) {
  // The base class goes first, so that the size hint read below already reflects the new font.
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitToText();
}

void Label::fitToText() {
  if (auto_size_) resize(sizeHint());
}

}  // namespace vcl
