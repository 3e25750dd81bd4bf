// What waits for the running command, and the questions dismissed at the end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/vcl/application.h"
#include "platform/vcl/modals.h"
#include "support/scripted_modals.h"

namespace {

// The request is made in the inner of two nested commands. Events are processed once inside it and
// once after it returned, while the outer one still runs; acted has to stay 0 through both.
TEST(Commands, ARequestMadeDuringACommandActsOnlyAfterItReturned) {
  QObject context;
  int acted = 0;
  bool acted_inside = false;
  vcl::run_command([&] {
    vcl::run_command([&] {
      EXPECT_TRUE(vcl::command_running());
      vcl::when_no_command_runs(context, [&] { ++acted; });
      // The events a progress window takes in the middle of a command.
      QCoreApplication::processEvents();
    });
    QCoreApplication::processEvents();
    acted_inside = acted != 0;
  });
  EXPECT_FALSE(acted_inside);
  EXPECT_FALSE(vcl::command_running());
  QCoreApplication::processEvents();
  EXPECT_EQ(acted, 1);
  // A second round of events shows that the request was used up by its first run.
  QCoreApplication::processEvents();
  EXPECT_EQ(acted, 1);
}

TEST(Commands, ARequestOutsideACommandActsFromTheMessageLoop) {
  QObject context;
  int acted = 0;
  vcl::when_no_command_runs(context, [&] { ++acted; });
  EXPECT_EQ(acted, 0);
  // A command that starts before the loop takes the request holds it too.
  vcl::run_command([&] {
    QCoreApplication::processEvents();
    EXPECT_EQ(acted, 0);
  });
  QCoreApplication::processEvents();
  EXPECT_EQ(acted, 1);
}

// The context object dies when the lambda ends, before the command is over, so the held request
// has lost its object by the time the loop runs.
TEST(Commands, ARequestWhoseObjectIsGoneDoesNothing) {
  int acted = 0;
  vcl::run_command([&] {
    auto context = std::make_unique<QObject>();
    vcl::when_no_command_runs(*context, [&] { ++acted; });
  });
  QCoreApplication::processEvents();
  EXPECT_EQ(acted, 0);
}

// The script would answer boxes and dialogs alike with OK, so a Cancel here can only come from the
// dismissal. Once that is lifted, the empty answers queue gives OK and one message is recorded.
TEST(DismissedQuestions, AreAnsweredCancelWithoutBeingShown) {
  ScriptedModals modals;
  modals.on_dialog = [](QDialog&) { return vcl::mrOk; };
  QDialog on_screen;
  on_screen.setModal(true);
  on_screen.show();
  vcl::dismiss_questions();
  EXPECT_FALSE(on_screen.isVisible());
  EXPECT_EQ(on_screen.result(), QDialog::Rejected);
  EXPECT_FALSE(vcl::confirm(QStringLiteral("?")));
  vcl::show_information(QStringLiteral("!"));
  QDialog later;
  EXPECT_EQ(vcl::modals().exec(later), vcl::mrCancel);
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_EQ(modals.dialogs_run, 0);
  vcl::dismiss_questions(false);
  EXPECT_TRUE(vcl::confirm(QStringLiteral("?")));
  EXPECT_EQ(modals.messages.size(), 1u);
}

// The real box, answered with Enter as soon as it is up.
TEST(ConfirmBox, EnterAnswersTheDefaultAnswer) {
  const struct {
    vcl::DefaultAnswer default_answer;
    bool ok;
  } rows[] = {{vcl::DefaultAnswer::Ok, true}, {vcl::DefaultAnswer::Cancel, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ok);
    QTimer enter;
    // confirm blocks until the box is answered, and this timer fires in the meantime. It repeats
    // every 20 ms because the box may not be up at the first tick; without a modal widget a tick
    // does nothing.
    QObject::connect(&enter, &QTimer::timeout, [] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        QWidget* focused = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(focused, Qt::Key_Return);
      }
    });
    enter.start(20);
    EXPECT_EQ(vcl::confirm(QStringLiteral("?"), row.default_answer), row.ok);
  }
}

}  // namespace
