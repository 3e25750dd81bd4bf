#pragma once
// The progress window: a caption naming a long file task and one bar showing
// how far it has got. One instance lives from the start-up to the end; every
// task drives it through Progress (caption, show, smooth bar, positions, hide),
// and a task that stops on an error leaves it on screen as it was.
//
// The task runs inside a command and takes no user input until it ends; the
// window paints itself when shown and the bar after each position.
#include <QWidget>

#include "data/progress.h"

namespace vcl {
class ProgressBar;
}

class Tbarra : public QWidget, public Progress {
  Q_OBJECT

 public:
  explicit Tbarra(QWidget* parent = nullptr);

  vcl::ProgressBar* const ProgressBar1;

  // `caption` is Windows-1252, as every text of the data layer.
  void begin(const std::string& caption) override;
  void set_position(int percent) override;
  void end() override;

 private:
  void centre_on_screen();
  void paint_now();
};
