#pragma once
// A print server of the test's own: cupsd with its configuration, spool and
// socket in a temporary folder, reached through CUPS_SERVER, so no system
// service is touched. Its queues are PostScript printers that print to a file
// in that folder, through the print service's own filters.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class PrivatePrintServer {
 public:
  // Points this process's print clients at the server and starts it;
  // installed() is false (and nothing runs) on a machine without cupsd.
  PrivatePrintServer();
  ~PrivatePrintServer();
  PrivatePrintServer(const PrivatePrintServer&) = delete;
  PrivatePrintServer& operator=(const PrivatePrintServer&) = delete;

  bool installed() const { return !cupsd_.isEmpty(); }
  // Empty when the server runs and answers; otherwise what went wrong.
  QString start();
  void stop();

  // A queue of the generic PostScript driver on A4, made the default; empty
  // when it was added, else the complaint.
  QString add_queue(const QString& name);
  // The file the queue prints to.
  QString output_of(const QString& queue) const;
  // Runs one of the print service's commands (lpadmin, cupsdisable, ...)
  // against this server; empty when it succeeded, else its complaint.
  QString command(const QString& program, const QStringList& arguments) const;
  // Waits until no job of the queue is pending or printing; false on a timeout.
  bool wait_until_printed(const QString& queue) const;
  // The queue's jobs, finished ones included, as lpstat lists them (or what
  // went wrong asking).
  QString jobs_of(const QString& queue) const;

 private:
  // Runs a command of the print service; true when it ended well. `said` gets
  // what it wrote, or why it did not run.
  bool run(const QString& program, const QStringList& arguments, QString* said) const;
  void write_configuration() const;

  QTemporaryDir folder_;
  QString cupsd_;
  QProcess server_;
};
