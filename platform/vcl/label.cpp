#include "platform/vcl/label.h"

#include <QEvent>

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

void Label::setColor(const QColor& background) {
  QPalette p = palette();
  p.setColor(QPalette::Window, background);
  setPalette(p);
}

void Label::setFontColor(const QColor& text) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, text);
  setPalette(p);
}

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitToText();
}

void Label::fitToText() {
  if (auto_size_) resize(sizeHint());
}

}  // namespace vcl
