// Starting where a copy already runs, and requests from outside to end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <csignal>
#include <filesystem>

#include "app/close_requests.h"
#include "app/tamirel.h"
#include "platform/rtl/folder_lock.h"
#include "platform/vcl/application.h"
#include "support/scripted_modals.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(OneCopyPerFolder, ASecondCopyIsRefusedBeforeTheFileTest) {
  TempFolder folder;
  folder.copy_from(TAMIREL_EXAMPLES);
  fs::remove("REGOUT.TXT");  // the file test would say so, were it reached
  ScriptedModals modals;
  rtl::FolderLock::Outcome outcome;
  const auto running = rtl::FolderLock::claim(outcome);
  ASSERT_EQ(outcome, rtl::FolderLock::Outcome::Held);

  EXPECT_EQ(tamirel_program(), 0);
  ASSERT_EQ(modals.messages.size(), 1u);
  EXPECT_EQ(modals.messages[0].caption, QStringLiteral("Information"));
  EXPECT_EQ(
      modals.messages[0].text,
      QString::fromUtf8("O Tamirel já está aberto nesta pasta.\rUse a janela que já está aberta."));
  EXPECT_FALSE(fs::exists("tmp.txt"));
  EXPECT_EQ(modals.dialogs_run, 0);
}

class CountedWindow : public QWidget {
 public:
  int closes = 0;
  bool refuse = false;

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++closes;
    if (refuse)
      event->ignore();
    else
      event->accept();
  }
};

TEST(CloseRequests, TerminationSignalsCloseTheWindowAsAUsersCloseWould) {
  CountedWindow window;
  window.show();
  CloseRequests requests(window);
  for (int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    const int before = window.closes;
    window.show();
    std::raise(signal);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.closes == before + 1; }, 5000));
    EXPECT_FALSE(window.isVisible());
  }
  // A close that the window refuses keeps it on screen.
  window.show();
  window.refuse = true;
  std::raise(SIGTERM);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.closes == 3; }, 5000));
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
