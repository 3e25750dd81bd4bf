// The display going away under the running program: Qt ends the process from
// inside its connection handling, and what was typed since the last "Voltar"
// is saved first. Run on the program itself, on an X server of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Waits up to `ms` for `condition`, looking again every 50 ms.
template <typename Condition>
bool wait_for(Condition condition, int ms) {
  QDeadlineTimer deadline(ms);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(50);
  }
  return true;
}

// An X server on a display number no other server holds, ended with the object.
// The server says it is ready by writing its number on its output; one that
// found the number taken ends at once, and the next number is tried.
class PrivateXServer {
 public:
  PrivateXServer() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return;
    for (int number = 400 + static_cast<int>(::getpid() % 50); number < 500; ++number) {
      if (fs::exists("/tmp/.X" + std::to_string(number) + "-lock")) continue;
      server_.start(xvfb, {QStringLiteral(":%1").arg(number), QStringLiteral("-displayfd"),
                           QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                           QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp")});
      QByteArray said;
      while (server_.waitForReadyRead(10000)) {
        said += server_.readAllStandardOutput();
        if (said.contains('\n')) break;
      }
      if (said.trimmed() == QByteArray::number(number)) {
        display_ = QStringLiteral(":%1").arg(number);
        return;
      }
      end();
    }
  }
  ~PrivateXServer() { end(); }
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;

  const QString& display() const { return display_; }
  // Ended as a server ends, removing its lock and socket.
  void end() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    if (server_.waitForFinished(10000)) return;
    server_.kill();
    server_.waitForFinished();
  }

 private:
  QProcess server_;
  QString display_;
};

// xdotool on that display; true when it ran and succeeded.
bool xdotool(const QString& display, const QStringList& arguments) {
  QProcess tool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display);
  tool.setProcessEnvironment(environment);
  tool.start(QStringLiteral("xdotool"), arguments);
  if (!tool.waitForFinished(15000)) {
    tool.kill();
    tool.waitForFinished();
    return false;
  }
  return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

TEST(DisplayLoss, ThePricesTypedSinceTheLastVoltarAreSavedWhenTheDisplayGoes) {
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
      << "xdotool is missing (scripts/install-deps.sh installs it)";
  PrivateXServer x_server;
  ASSERT_FALSE(x_server.display().isEmpty()) << "no X server could be started (Xvfb)";

  TempFolder folder;
  folder.copy_from(TAMIREL_EXAMPLES);
  TempFolder::write("REGCAB.TXT",
                    "\"Vila Serena\",0042,\"PAPELARIA MODELO LTDA\",\"PREFEITURA\","
                    "\"0018725\",\"PREGAO\",\"12345678000195\"\r\n");
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), x_server.display());
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  // The toolkit ends the process from inside its connection handling, with
  // the window system's libraries still holding their memory: under the leak
  // checker that is not a leak of the program's.
  const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
  if (!sanitizer.isEmpty())
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizer + QStringLiteral(":detect_leaks=0"));
  program.setProcessEnvironment(environment);
  program.setWorkingDirectory(QString::fromStdString(folder.path().string()));
  program.start(QStringLiteral(TAMIREL_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted());

  // The header display, then "&Cotação Geral" from the keyboard: the first one
  // converts the product list into "dados.tmr"; then a price over the first
  // product's, held in memory only.
  const QString& display = x_server.display();
  // With no window manager the input goes where it is put: in the main window.
  const QStringList focus_main_window = {QStringLiteral("search"),      QStringLiteral("--sync"),
                                         QStringLiteral("--name"),      QStringLiteral("^Tamirel$"),
                                         QStringLiteral("windowfocus"), QStringLiteral("--sync")};
  // The menu may open after its key on a busy machine: then the item's key
  // finds no menu, and the menu is closed and opened again.
  bool converted_now = false;
  for (int attempt = 0; attempt < 5 && !converted_now; ++attempt) {
    EXPECT_TRUE(xdotool(display, focus_main_window));
    EXPECT_TRUE(xdotool(display, {QStringLiteral("key"), QStringLiteral("alt+c")}));
    QThread::msleep(500);
    EXPECT_TRUE(xdotool(display, {QStringLiteral("key"), QStringLiteral("c")}));
    converted_now = wait_for([] { return fs::exists("dados.tmr"); }, 10000);
    if (!converted_now) {
      EXPECT_TRUE(xdotool(display, {QStringLiteral("key"), QStringLiteral("Escape")}));
    }
  }
  ASSERT_TRUE(converted_now) << "\"&Cotação Geral\" never ran";
  const std::string converted = TempFolder::read("dados.tmr");
  QThread::msleep(2000);  // the progress window closes, the entry screen shows
  EXPECT_TRUE(xdotool(display, focus_main_window));
  EXPECT_TRUE(xdotool(display, {QStringLiteral("key"), QStringLiteral("BackSpace")}));
  EXPECT_TRUE(xdotool(display, {QStringLiteral("type"), QStringLiteral("99")}));
  QThread::msleep(3000);  // the keys reach the price field

  x_server.end();
  const bool ended = program.waitForFinished(15000);
  if (!ended) {
    program.kill();
    program.waitForFinished();
  }
  ASSERT_TRUE(ended) << "the program outlived its display";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 1);
  const std::string saved = TempFolder::read("dados.tmr");
  const std::string first_line = converted.substr(0, converted.find("\r\n"));
  EXPECT_EQ(saved.substr(0, saved.find("\r\n")),
            first_line.substr(0, first_line.rfind(',')) + ",99.0000");
}

}  // namespace
