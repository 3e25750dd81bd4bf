#pragma once
// A number box whose Enter applies the number typed and goes no further: Qt's
// spin box passes the key on to its dialog, which presses its default button.
#include <QSpinBox>

class QKeyEvent;

namespace vcl {

class SpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  explicit SpinEdit(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace vcl
