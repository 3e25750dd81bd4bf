#pragma once
// Requests from outside the program to end it (SIGTERM, SIGHUP, the desktop
// session ending) reach the main window as a close, so that its close step can
// save what was typed before the program ends.
#include <QObject>

class QSocketNotifier;
class QWidget;

class CloseRequests : public QObject {
  Q_OBJECT

 public:
  explicit CloseRequests(QWidget& window);

 private:
  QWidget& window_;
};
