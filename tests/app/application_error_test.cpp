#include "app/application_error.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>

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
  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  const Box expected{QStringLiteral("Application Error"),
                     application_error_text(program, rtl::EInOutError(103)),
                     vcl::MessageIcon::Error};
  EXPECT_EQ(boxes_of(modals.messages), std::vector<Box>{expected});
}

}  // namespace
