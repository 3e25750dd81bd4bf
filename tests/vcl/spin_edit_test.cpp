#include "platform/vcl/spin_edit.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTest>

namespace {

// A shown, active dialog whose default button counts its clicks, as Qt's
// dialogs press their default button on an Enter that no component takes.
class SpinEditInDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    box.setRange(1, 99);
    box.setGeometry(0, 0, 80, 24);
    ok.setGeometry(0, 30, 60, 25);
    ok.setDefault(true);
    QObject::connect(&ok, &QPushButton::clicked, [this] { ++ok_clicks; });
    QObject::connect(&box, &QSpinBox::editingFinished, [this] { ++finished; });
    box.setKeyboardTracking(false);  // so only Enter applies the typed number
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    box.setFocus();
    box.selectAll();
  }

  QDialog dialog;
  vcl::SpinEdit box{&dialog};
  QPushButton ok{QStringLiteral("OK"), &dialog};
  int ok_clicks = 0;
  int finished = 0;
};

TEST_F(SpinEditInDialog, EnterAppliesTheNumberAndPressesNoButton) {
  for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(enter == Qt::Key_Return ? "Enter" : "keypad Enter");
    box.selectAll();
    QTest::keyClicks(&box, enter == Qt::Key_Return ? "42" : "7");
    QTest::keyClick(&box, enter);
    EXPECT_EQ(box.value(), enter == Qt::Key_Return ? 42 : 7);
    EXPECT_EQ(ok_clicks, 0);
    EXPECT_TRUE(dialog.isVisible());
  }
  EXPECT_EQ(finished, 2);
}

TEST_F(SpinEditInDialog, OtherKeysWorkAsInAnySpinBox) {
  box.setValue(5);
  QTest::keyClick(&box, Qt::Key_Up);
  EXPECT_EQ(box.value(), 6);
  QTest::keyClick(&box, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible()) << "Esc still leaves the dialog";
}

}  // namespace
