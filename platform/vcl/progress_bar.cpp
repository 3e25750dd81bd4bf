#include "platform/vcl/progress_bar.h"

namespace vcl {

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
  setOrientation(Qt::Horizontal);
  setRange(0, 100);
  setValue(0);
  setTextVisible(false);
}

}  // namespace vcl
