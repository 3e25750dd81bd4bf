#include "platform/vcl/progress_bar.h"

#include <qdrawutil.h>

#include <QPainter>

namespace vcl {
namespace {

constexpr int kFrame = 1;   // the sunken edge
constexpr int kMargin = 1;  // between the edge and the blocks
constexpr int kGap = 2;     // between two blocks

// A block is two thirds as wide as the bar is high inside.
int block_width(const QRect& inside) { return qMax(1, inside.height() * 2 / 3); }

}  // namespace

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
  setOrientation(Qt::Horizontal);
  setRange(0, 100);
  setValue(0);
  setTextVisible(false);
  // The base class repaints only for changes its style would draw; this bar
  // repaints whenever the length it draws changes.
  connect(this, &QProgressBar::valueChanged, this, [this] {
    if (done_length() != painted_length_) repaint();
  });
}

void ProgressBar::set_smooth(bool on) {
  if (smooth_ == on) return;
  smooth_ = on;
  update();
}

QRect ProgressBar::inside() const {
  const int edge = kFrame + kMargin;
  return rect().adjusted(edge, edge, -edge, -edge);
}

int ProgressBar::done_length() const {
  const QRect area = inside();
  const qint64 span = qint64(maximum()) - minimum();
  if (span <= 0 || area.width() <= 0) return 0;
  const qint64 done = qBound(qint64(0), qint64(value()) - minimum(), span);
  const int length = static_cast<int>(area.width() * done / span);
  if (smooth_ || length == 0) return length;
  // Segmented, the part done is drawn as whole blocks: as many as it takes to
  // cover it, the last one cut at the end of the bar.
  const int step = block_width(area) + kGap;
  const int blocks = (length + step - 1) / step;
  return qMin(area.width(), blocks * step - kGap);
}

void ProgressBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  qDrawShadePanel(&painter, rect(), palette(), true, kFrame, &palette().brush(QPalette::Window));
  const QRect area = inside();
  const int length = done_length();
  const QColor done = palette().color(QPalette::Highlight);
  if (smooth_) {
    painter.fillRect(QRect(area.left(), area.top(), length, area.height()), done);
  } else {
    const int width = block_width(area);
    for (int x = 0; x < length; x += width + kGap)
      painter.fillRect(QRect(area.left() + x, area.top(), qMin(width, length - x), area.height()),
                       done);
  }
  painted_length_ = length;
}

}  // namespace vcl
