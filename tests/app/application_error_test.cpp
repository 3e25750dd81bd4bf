/*
 * Tests what an error that leaves the program block turns into: the text of the box, the box
 * itself and the exit code. show_application_error is called directly first, then a table of
 * thrown values goes through with_last_resort_handler, and last come blocks that return normally.
 * ScriptedModals is built before the code under test and keeps the boxes in messages, where
 * boxes_of reads them for comparison.
 */
#include "app/application_error.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/startup_boxes.h"
#include "platform/rtl/errors.h"
#include "support/scripted_modals.h"

namespace {

TEST(ApplicationError, NamesTheErrorTheProgramAndTheMessage) {
  EXPECT_EQ(
      application_error_text(QStringLiteral("tamirel"), rtl::EInOutError(103)),
      QStringLiteral("Exception EInOutError in module tamirel at 0040A1C4.\r\nI/O error 103.\r\n"));
}

TEST(ApplicationError, ShowsItsBoxAndEndsWithExitCodeOne) {
  ScriptedModals modals;
  EXPECT_EQ(show_application_error(rtl::EInOutError(103)), 1);
  // The box names the running executable, here the test program, so the expected name is read at
  // run time and not fixed as tamirel.
  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  const Box expected{QStringLiteral("Application Error"),
                     application_error_text(program, rtl::EInOutError(103)),
                     vcl::MessageIcon::Error};
  EXPECT_EQ(boxes_of(modals.messages), std::vector<Box>{expected});
}

// An error that leaves the program block, and the class and message lines the
// last-resort box gives it.
struct Escaping {
  const char* name;
  std::function<void()> raise;
  const char* class_name;
  const char* message_line;  // the message as the box shows it
};

class LastResort : public ::testing::TestWithParam<Escaping> {};

TEST_P(LastResort, ShowsTheErrorsClassAndMessageAndEndsWithExitCodeOne) {
  const Escaping& e = GetParam();
  ScriptedModals modals;
  // The return after raise() gives the block its int type and is reached only if nothing is
  // thrown; the expected 1 therefore comes from the handler.
  EXPECT_EQ(with_last_resort_handler([&] {
              e.raise();
              return 0;
            }),
            1);
  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  const Box expected{
      QStringLiteral("Application Error"),
      QStringLiteral("Exception %1 in module %2 at 0040A1C4.\r\n%3\r\n")
          .arg(QString::fromLatin1(e.class_name), program, QString::fromLatin1(e.message_line)),
      vcl::MessageIcon::Error};
  EXPECT_EQ(boxes_of(modals.messages), std::vector<Box>{expected});
}

// The rows fix the message line: "posicao 7" gains a full stop, "Falhou." gets no second one, an
// empty message gets none, and the list index error is shown without one. Standard exceptions and
// the thrown int go by the class Exception, the int with an empty line.
INSTANTIATE_TEST_SUITE_P(
    Errors, LastResort,
    ::testing::Values(
        Escaping{"io_error", [] { throw rtl::EInOutError(103); }, "EInOutError", "I/O error 103."},
        Escaping{"list_index_without_a_full_stop", [] { throw rtl::EStringListError(3); },
                 "EStringListError", "List index out of bounds (3)"},
        Escaping{"file_that_cannot_be_opened",
                 [] { throw rtl::EFOpenError("/disquete/regout.txt", ENOENT); }, "EFOpenError",
                 "Cannot open file \"/disquete/regout.txt\". No such file or directory."},
        Escaping{"silent_abort_is_not_silent_here", [] { throw rtl::EAbort(); }, "EAbort",
                 "Operation aborted."},
        Escaping{"the_libraries_base_class", [] { throw rtl::Exception("Falha geral"); },
                 "Exception", "Falha geral."},
        Escaping{"a_standard_error", [] { throw std::out_of_range("posicao 7"); }, "Exception",
                 "posicao 7."},
        Escaping{"a_message_ending_in_a_full_stop", [] { throw std::runtime_error("Falhou."); },
                 "Exception", "Falhou."},
        Escaping{"an_empty_message", [] { throw std::runtime_error(""); }, "Exception", ""},
        Escaping{"not_an_exception_object", [] { throw 42; }, "Exception", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LastResort, ABlockThatEndsNormallyKeepsItsExitCodeAndShowsNothing) {
  ScriptedModals modals;
  EXPECT_EQ(with_last_resort_handler([] { return 0; }), 0);
  // 3 shows that the block's own result is handed on, not replaced by a fixed 0.
  EXPECT_EQ(with_last_resort_handler([] { return 3; }), 3);
  EXPECT_TRUE(modals.messages.empty());
}

}  // namespace
