#include "platform/vcl/focus.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "support/focus_frame.h"

namespace {

// A shown, active window with a field and a button, nothing pressed yet.
struct FocusWindow {
  FocusWindow() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(button);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  QWidget window;
  QLineEdit* field = new QLineEdit;
  QPushButton* button = new QPushButton(QStringLiteral("Buscar"));
};

TEST(GiveFocus, TheControlShowsItsFocusFrameAsAfterATab) {
  for (bool on_button : {true, false}) {
    SCOPED_TRACE(on_button ? "a button" : "a field");
    FocusWindow w;
    QWidget* control = on_button ? static_cast<QWidget*>(w.button) : w.field;
    QWidget* other = on_button ? static_cast<QWidget*>(w.field) : w.button;
    other->setFocus();
    ASSERT_FALSE(shows_focus_frame(*other));
    vcl::give_focus(control);
    ASSERT_EQ(QApplication::focusWidget(), control);
    EXPECT_TRUE(shows_focus_frame(*control));
  }
}

// What the frame's test tells apart: a focus that the program gives without
// the keyboard's reason shows none.
TEST(GiveFocus, APlainFocusShowsNoFrame) {
  FocusWindow w;
  w.button->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), w.button);
  EXPECT_FALSE(shows_focus_frame(*w.button));
}

}  // namespace
