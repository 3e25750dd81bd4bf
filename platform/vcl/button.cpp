#include "platform/vcl/button.h"

#include <QKeyEvent>

namespace vcl {

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  // In a dialog Qt makes every push button an auto-default one, which Enter
  // presses from anywhere in the dialog.
  setAutoDefault(false);
  setDefault(false);
}

void Button::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    e->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(e);
}

}  // namespace vcl
