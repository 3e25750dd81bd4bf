#pragma once
// Requests from outside the program to end it reach the main window: SIGTERM
// and SIGHUP as a close, whose close step saves what was typed; the desktop
// session's end as a save alone, which is all the session allows then.
#include <QObject>

class TForm1;

class CloseRequests : public QObject {
  Q_OBJECT

 public:
  explicit CloseRequests(TForm1& window);

 private:
  TForm1& window_;
};
