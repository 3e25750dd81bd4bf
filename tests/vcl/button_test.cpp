/*
 * Checks which keys press a vcl::Button inside a QDialog and that none of the buttons ever acts as
 * the dialog's default. The fixture shows an edit and two buttons and counts the clicks of each,
 * so a test can tell a press of the wrong button from no press at all.
 */
#include "platform/vcl/button.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <vector>

namespace {

// A shown, active dialog holding an edit and two buttons, as the program's
// dialogs do; clicks are counted per button.
class ButtonInDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    edit.setGeometry(0, 0, 100, 20);
    left.setGeometry(0, 30, 60, 25);
    right.setGeometry(70, 30, 60, 25);
    QObject::connect(&left, &QPushButton::clicked, [this] { ++left_clicks; });
    QObject::connect(&right, &QPushButton::clicked, [this] { ++right_clicks; });
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }

  // Declared before its children, so they are destroyed first and detach themselves; in the other
  // order the dialog would try to delete members it did not allocate.
  QDialog dialog;
  QLineEdit edit{&dialog};
  vcl::Button left{QStringLiteral("OK"), &dialog};
  vcl::Button right{QStringLiteral("Cancelar"), &dialog};
  int left_clicks = 0;
  int right_clicks = 0;
};

struct PressingKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

TEST_F(ButtonInDialog, AFocusedButtonIsPressedByEnterAndSpace) {
  const std::vector<PressingKey> keys = {
      {"Enter", Qt::Key_Return, Qt::NoModifier},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
      {"Space", Qt::Key_Space, Qt::NoModifier},
  };
  for (const PressingKey& k : keys) {
    SCOPED_TRACE(k.name);
    right.setFocus();
    // Each key starts from zero, so one that clicks twice is noticed.
    right_clicks = left_clicks = 0;
    QTest::keyClick(&right, k.key, k.modifiers);
    EXPECT_EQ(right_clicks, 1);
    EXPECT_EQ(left_clicks, 0);
  }
}

// In a QDialog a plain QPushButton becomes the default when it gets the focus, so the focus is
// given to one and taken away again before the second check.
TEST_F(ButtonInDialog, NoButtonIsTheDialogsDefault) {
  EXPECT_FALSE(left.isDefault());
  EXPECT_FALSE(right.isDefault());
  right.setFocus();
  edit.setFocus();
  EXPECT_FALSE(left.isDefault());
  EXPECT_FALSE(right.isDefault());
}

// A QDialog passes Enter on to its default button; with none, the key does nothing and the dialog
// stays open.
TEST_F(ButtonInDialog, EnterElsewhereInTheDialogPressesNoButton) {
  edit.setFocus();
  QTest::keyClick(&edit, Qt::Key_Return);
  QTest::keyClick(&edit, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(left_clicks, 0);
  EXPECT_EQ(right_clicks, 0);
  EXPECT_TRUE(dialog.isVisible());
}

// Enter presses a focused button only when neither Ctrl nor Alt is held.
TEST_F(ButtonInDialog, EnterWithCtrlOrAltDoesNotPressIt) {
  right.setFocus();
  QTest::keyClick(&right, Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClick(&right, Qt::Key_Return, Qt::AltModifier);
  EXPECT_EQ(right_clicks, 0);
}

}  // namespace
