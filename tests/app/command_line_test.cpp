#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include "support/temp_folder.h"

namespace {

// Qt reads options of its own from the arguments it is given, and its
// "-platform" wins over the environment. The program reads no command line and
// gives Qt only its name, so with the environment naming a platform that does
// not exist it cannot start, whatever its command line says. A program that
// passed its arguments on would start offscreen and wait at its first box
// until the watchdog below ends it.
TEST(CommandLine, QtIsGivenOnlyTheProgramsName) {
  TempFolder folder;
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
  program.setProcessEnvironment(environment);
  program.start(
      QStringLiteral(TAMIREL_PROGRAM),
      {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse")});
  ASSERT_TRUE(program.waitForStarted());
  const bool ended = program.waitForFinished(20000);
  if (!ended) {
    program.kill();
    program.waitForFinished();
  }
  EXPECT_TRUE(ended) << "the program started on the platform its command line names";
  EXPECT_TRUE(program.exitStatus() == QProcess::CrashExit || program.exitCode() != 0);
  EXPECT_TRUE(program.readAllStandardError().contains("no-such-platform"));
  EXPECT_TRUE(folder.names().empty()) << "the program got as far as its diskette checks";
}

}  // namespace
