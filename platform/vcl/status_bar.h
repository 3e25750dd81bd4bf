#pragma once
// A status bar with one panel that reaches its right end, and no size grip.
// The panel shows what the program puts into it and nothing else: Qt's own
// status messages are not used.
#include <QStatusBar>

class QLabel;

namespace vcl {

class StatusBar : public QStatusBar {
  Q_OBJECT

 public:
  explicit StatusBar(QWidget* parent = nullptr);

  void set_panel_text(const QString& text);
  QString panel_text() const;

 private:
  QLabel* panel_;
};

}  // namespace vcl
