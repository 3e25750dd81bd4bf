#pragma once
// A horizontal progress bar from 0 to 100 that shows no text. It draws itself
// as the component library does: in a sunken frame, the part done either as a
// row of blocks with gaps between them or, once smooth, as one continuous bar.
#include <QProgressBar>

namespace vcl {

class ProgressBar : public QProgressBar {
  Q_OBJECT

 public:
  explicit ProgressBar(QWidget* parent = nullptr);

  void set_smooth(bool on);
  bool smooth() const { return smooth_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect inside() const;
  // The length of the part done, in pixels: whole blocks while segmented.
  int done_length() const;

  bool smooth_ = false;
  int painted_length_ = -1;
};

}  // namespace vcl
