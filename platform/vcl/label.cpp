/*
 * Paints a plain-text caption through palette colours and, while auto-sizing is on, resizes the
 * label after caption or font changes.
 */
#include "platform/vcl/label.h"

#include <QEvent>

#include "platform/vcl/graphics.h"

namespace vcl {

Label::Label(const QString& caption, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Without this the Window colour that set_background_color() sets would not be painted.
  setAutoFillBackground(true);
  setText(caption);
}

void Label::set_caption(const QString& caption) {
  setText(caption);
  fit_to_text();
}

void Label::set_auto_size(bool on) {
  auto_size_ = on;
  // Switching off leaves the current size as it is.
  fit_to_text();
}

void Label::set_background_color(const QColor& background) {
  set_color(*this, QPalette::Window, background);
}

void Label::set_font_color(const QColor& text) { set_color(*this, QPalette::WindowText, text); }

void Label::changeEvent(QEvent* event) {
  // The base class goes first so that sizeHint() already reflects the new font.
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) fit_to_text();
}

void Label::fit_to_text() {
  if (auto_size_) resize(sizeHint());
}

}  // namespace vcl
