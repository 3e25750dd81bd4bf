/*
 * Passes each key to the spin box first, then accepts Return and Enter here.
 */
#include "platform/vcl/spin_edit.h"

#include <QKeyEvent>

namespace vcl {

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {}

void SpinEdit::keyPressEvent(QKeyEvent* e) {
  QSpinBox::keyPressEvent(e);
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) e->accept();
}

}  // namespace vcl
