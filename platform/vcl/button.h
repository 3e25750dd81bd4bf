#pragma once
// A push button that Enter (and Space) presses while it has the focus, and
// only then: it is never a dialog's default button, so Enter pressed elsewhere
// does not press it. It shows no tooltip; its hint, if any, is a status tip.
#include <QPushButton>

namespace vcl {

class Button : public QPushButton {
  Q_OBJECT

 public:
  explicit Button(const QString& caption = QString(), QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace vcl
