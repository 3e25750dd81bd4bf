// Starting where a copy already runs, and requests from outside to end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <csignal>
#include <filesystem>

#include "app/close_requests.h"
#include "app/tamirel.h"
#include "platform/rtl/folder_lock.h"
#include "platform/vcl/application.h"
#include "support/scripted_modals.h"
#include "support/temp_folder.h"
#include "window/form1.h"
#include "window/tbarra.h"

namespace {

namespace fs = std::filesystem;

TEST(OneCopyPerFolder, ASecondCopyIsRefusedBeforeTheFileTest) {
  TempFolder folder;
  folder.copy_from(TAMIREL_EXAMPLES);
  fs::remove("REGOUT.TXT");  // the file test would say so, were it reached
  ScriptedModals modals;
  rtl::FolderLock::Outcome outcome;
  // The claim stays in running until the test ends, so tamirel_program() below meets a folder
  // already taken, although both are in one process.
  const auto running = rtl::FolderLock::claim("tamirel", outcome);
  ASSERT_EQ(outcome, rtl::FolderLock::Outcome::Held);

  // The refusal is told in a box and ends with 0, not as an error.
  EXPECT_EQ(tamirel_program(), 0);
  ASSERT_EQ(modals.messages.size(), 1u);
  EXPECT_EQ(modals.messages[0].caption, QStringLiteral("Information"));
  EXPECT_EQ(
      modals.messages[0].text,
      QString::fromUtf8("O Tamirel já está aberto nesta pasta.\rUse a janela que já está aberta."));
  EXPECT_FALSE(fs::exists("tmp.txt"));
  EXPECT_EQ(modals.dialogs_run, 0);
}

// The main window as the program block builds it, on a registered header.
TEST(CloseRequests, TerminationSignalsCloseTheMainWindowAsAUsersCloseWould) {
  for (int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    TempFolder folder;
    folder.copy_from(TAMIREL_EXAMPLES);
    // Replaces the sample header, which names no supplier, with one that has the supplier's name
    // and number.
    TempFolder::write("REGCAB.TXT",
                      "\"Vila Serena\",0042,\"PAPELARIA MODELO LTDA\",\"PREFEITURA\","
                      "\"0018725\",\"PREGAO\",\"12345678000195\"\r\n");
    ScriptedModals modals;
    TForm1 form;
    Tbarra barra;
    form.set_progress_window(&barra);
    // Must exist before the signal is raised: by default SIGTERM and SIGHUP end the process, and
    // the test with it.
    CloseRequests requests(form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    std::raise(signal);
    // raise() may return before the window has closed; qWaitFor turns the event loop until it has,
    // for at most 5 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 5000));
    EXPECT_TRUE(modals.messages.empty());
  }
}

}  // namespace
