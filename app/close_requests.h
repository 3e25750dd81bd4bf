#pragma once
// Requests from outside the program to end it reach the main window, each once
// no command runs: SIGTERM, SIGHUP and SIGINT end the program after the save
// of what was typed, whatever the save gives, asking nothing; the desktop
// session's end asks for the save alone, which is all the session allows then.
#include <QObject>

class TForm1;

class CloseRequests : public QObject {
  Q_OBJECT

 public:
  explicit CloseRequests(TForm1& window);

  // 1 once a termination signal ended the program on a save that failed.
  int exit_status() const { return exit_status_; }

 private:
  void end_on_signal();

  TForm1& window_;
  bool ending_ = false;
  int exit_status_ = 0;
};
