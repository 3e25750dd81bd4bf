/*
 * A cupsd process is configured inside a temporary folder and then driven through the ordinary
 * command line tools. The constructor prepares the environment and the configuration files;
 * start() launches the server and polls it until it answers, and only then can queues be added and
 * jobs followed. Every tool goes through run(), which finds the program, bounds its time and
 * collects its words. In start(), add_queue() and command() an empty string means success. The
 * environment variables belong to the whole process, so print clients used elsewhere in it are
 * directed to this server too.
 */
#include "print_service/private_print_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

namespace {

// The print service's programs live in sbin, which a user's PATH may lack.
QString find_program(const QString& name) {
  // An empty result after both searches means not installed; installed() and run() rely on that.
  const QString on_path = QStandardPaths::findExecutable(name);
  if (!on_path.isEmpty()) return on_path;
  return QStandardPaths::findExecutable(name,
                                        {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
}

void write_text(const QString& path, const QString& text) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(text.toUtf8());
}

// These limits serve twice: the first also bounds the wait for an orderly stop, the second also
// the run of any single command.
constexpr int kStartSeconds = 20;
constexpr int kPrintSeconds = 60;

}  // namespace

PrivatePrintServer::PrivatePrintServer()
    : folder_(QDir::tempPath() + QStringLiteral("/tamirel-cups-XXXXXX")),
      cupsd_(find_program(QStringLiteral("cupsd"))) {
  // The environment stays untouched when there is nothing to point it at; start() then tells which
  // of the two was lacking.
  if (!installed() || !folder_.isValid()) return;
  // The clients read the server's name once, at their first use: it must be
  // set before anything in this process asks for a printer.
  qputenv("CUPS_SERVER", QFile::encodeName(folder_.filePath(QStringLiteral("cups.sock"))));
  // The CUPS library looks for the machine-wide client settings under this folder, so the
  // machine's own do not apply.
  qputenv("CUPS_SERVERROOT", QFile::encodeName(folder_.path()));
  // Either variable would take precedence over the server's default queue, which add_queue() sets.
  qunsetenv("LPDEST");
  qunsetenv("PRINTER");
  write_configuration();
}

// The server has to end while its folder still exists; the members, folder_ among them, are
// destroyed only after this body.
PrivatePrintServer::~PrivatePrintServer() { stop(); }

void PrivatePrintServer::write_configuration() const {
  // cups-files.conf names all of these but "out", which holds the files that the queues print to.
  for (const char* sub : {"spool", "cache", "state", "log", "tmp", "out"})
    QDir(folder_.path()).mkpath(QString::fromLatin1(sub));
  // The filters may run as another user: the spool's temporary folder and
  // the printed files' folder take anyone's files.
  for (const char* open : {"tmp", "out"})
    QFile::setPermissions(folder_.filePath(QString::fromLatin1(open)),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                              QFileDevice::ExeGroup | QFileDevice::ReadOther |
                              QFileDevice::WriteOther | QFileDevice::ExeOther);
  const QString root = folder_.path();
  // The one Listen line is the socket that CUPS_SERVER names, so no network port is taken. The
  // policy requires no user, so lpadmin can change queues without a password.
  write_text(
      folder_.filePath(QStringLiteral("cupsd.conf")),
      QStringLiteral("Listen %1/cups.sock\n"
                     "Browsing No\n"
                     "WebInterface No\n"
                     "DefaultAuthType None\n"
                     "LogLevel warn\n"
                     "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                     "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
          .arg(root));
  write_text(folder_.filePath(QStringLiteral("cups-files.conf")),
             QStringLiteral("FileDevice Yes\n"
                            "ServerRoot %1\n"
                            "RequestRoot %1/spool\n"
                            "CacheDir %1/cache\n"
                            "StateDir %1/state\n"
                            "TempDir %1/tmp\n"
                            "Printcap %1/printcap\n"
                            "ErrorLog %1/log/error_log\n"
                            "AccessLog %1/log/access_log\n"
                            "PageLog %1/log/page_log\n")
                 .arg(root));
}

QString PrivatePrintServer::start() {
  if (!installed()) return QStringLiteral("cupsd is not installed");
  if (!folder_.isValid()) return QStringLiteral("no temporary folder: ") + folder_.errorString();
  // A server already running is not launched again, only asked whether it answers; after stop() a
  // new call launches it afresh on the same configuration.
  if (server_.state() == QProcess::NotRunning) {
    server_.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground instead of detaching, so server_ follows the real
    // server and stop() reaches it.
    server_.start(cupsd_, {QStringLiteral("-f"), QStringLiteral("-c"),
                           folder_.filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                           folder_.filePath(QStringLiteral("cups-files.conf"))});
    if (!server_.waitForStarted())
      return QStringLiteral("cupsd did not start: ") + server_.errorString();
  }
  // lpstat ends well also when it finds no scheduler: its words tell.
  const QDeadlineTimer deadline(kStartSeconds * 1000);
  QString answer;
  while (!deadline.hasExpired()) {
    // The exact comparison works because run() trims the line end and forces English messages.
    if (run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &answer) &&
        answer == QLatin1String("scheduler is running"))
      return {};
    if (server_.state() == QProcess::NotRunning)
      return QStringLiteral("cupsd ended: ") + QString::fromLocal8Bit(server_.readAll());
    QThread::msleep(100);
  }
  return QStringLiteral("cupsd does not answer: ") + answer;
}

void PrivatePrintServer::stop() {
  if (server_.state() == QProcess::NotRunning) return;
  server_.terminate();
  // The server first gets the chance to close down by itself; it is killed only when the time is
  // up, and the second wait collects the ended process.
  if (!server_.waitForFinished(kStartSeconds * 1000)) {
    server_.kill();
    server_.waitForFinished();
  }
}

QString PrivatePrintServer::add_queue(const QString& name) {
  const QString failed =
      command(QStringLiteral("lpadmin"),
              {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
               QStringLiteral("file://") + output_of(name), QStringLiteral("-m"),
               QStringLiteral("drv:///sample.drv/generic.ppd"), QStringLiteral("-o"),
               QStringLiteral("PageSize=A4")});
  if (!failed.isEmpty()) return failed;
  // The default can only be set once the queue exists, so a complaint from the first command ends
  // the method before this.
  return command(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name});
}

QString PrivatePrintServer::output_of(const QString& queue) const {
  return folder_.filePath(QStringLiteral("out/") + queue + QStringLiteral(".ps"));
}

bool PrivatePrintServer::run(const QString& program, const QStringList& arguments,
                             QString* said) const {
  // `said` is set on every way out, so callers can show it whatever the result.
  const QString path = find_program(program);
  if (path.isEmpty()) {
    *said = program + QStringLiteral(" is not installed");
    return false;
  }
  QProcess process;
  // Complaints go to the error channel; merged, they land in the same text as the answer.
  process.setProcessChannelMode(QProcess::MergedChannels);
  // Its words are read: in English, whatever the user's language.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The copy is taken at each run, so it carries the CUPS_SERVER that the constructor set.
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  process.setProcessEnvironment(environment);
  process.start(path, arguments);
  if (!process.waitForFinished(kPrintSeconds * 1000)) {
    process.kill();
    process.waitForFinished();
    *said = program + QStringLiteral(" did not finish");
    return false;
  }
  *said = QString::fromLocal8Bit(process.readAll()).trimmed();
  // An exit code means something only after a normal exit, so a crash counts as failure whatever
  // its code.
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString PrivatePrintServer::command(const QString& program, const QStringList& arguments) const {
  QString said;
  if (run(program, arguments, &said)) return {};
  // A program that fails without a word still gives a readable complaint, such as "lpadmin:
  // failed".
  return program + QStringLiteral(": ") + (said.isEmpty() ? QStringLiteral("failed") : said);
}

// The jobs of every queue are asked for, so that a removed queue's are too.
QString PrivatePrintServer::jobs_of(const QString& queue) const {
  QString said;
  if (!run(QStringLiteral("lpstat"),
           {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")}, &said))
    return QStringLiteral("lpstat: ") + said;
  QStringList jobs;
  // lpstat begins each line with the queue, a dash and the job number; the dash keeps queue "a"
  // from taking in "ab-3".
  for (const QString& line : said.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    if (line.startsWith(queue + QLatin1Char('-'))) jobs.push_back(line);
  return jobs.join(QLatin1Char('\n'));
}

// The job must be submitted before this call, since a queue that has none yet counts as printed at
// once.
bool PrivatePrintServer::wait_until_printed(const QString& queue) const {
  const QDeadlineTimer deadline(kPrintSeconds * 1000);
  QString said;
  while (!deadline.hasExpired()) {
    // Without -W, lpstat lists unfinished jobs only, so silence means done. A failed query does
    // not count as done and is tried again until the deadline.
    if (run(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue}, &said) && said.isEmpty())
      return true;
    QThread::msleep(100);
  }
  return false;
}
