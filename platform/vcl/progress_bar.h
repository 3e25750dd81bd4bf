#pragma once
// A horizontal progress bar from 0 to 100 that shows no text. It keeps the
// component library's choice between a bar drawn in segments and a smooth one;
// the running style decides how either looks (Qt's Fusion style draws every
// bar smooth).
#include <QProgressBar>

namespace vcl {

class ProgressBar : public QProgressBar {
  Q_OBJECT

 public:
  explicit ProgressBar(QWidget* parent = nullptr);

  void setSmooth(bool on) { smooth_ = on; }
  bool smooth() const { return smooth_; }

 private:
  bool smooth_ = false;
};

}  // namespace vcl
