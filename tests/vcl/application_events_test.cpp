/*
 * Checks which status tip vcl::ApplicationEvents reports as the hint while a simulated pointer
 * moves over real widgets. Each test builds its own HintWindow, then moves the pointer, shows or
 * hides a widget, or opens a menu, and reads hint(). Pending events are processed before each
 * reading but one: right after a menu closes, where an empty hint is expected.
 */
#include "platform/vcl/application_events.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <string>
#include <vector>

namespace {

// A window with the window's own hint, components with and without hints, a
// disabled button and a hidden one, and a menu.
struct HintWindow {
  HintWindow() {
    window.setStatusTip("Tamirel");
    window.setCentralWidget(client);
    window.resize(400, 300);
    client->setFixedSize(400, 300);
    with_hint->setGeometry(10, 10, 100, 20);
    with_hint->setStatusTip("a hint of its own");
    without_hint->setGeometry(10, 40, 100, 20);
    disabled->setGeometry(10, 70, 100, 25);
    disabled->setStatusTip("never shown");
    disabled->setEnabled(false);
    // Both take the same rectangle, and the hidden button was created later, so once shown it lies
    // on top and the pointer meets it instead of the label.
    beneath->setGeometry(10, 130, 100, 20);
    hidden_over->setGeometry(10, 130, 100, 20);
    hidden_over->setStatusTip("hidden");
    hidden_over->hide();
    with_hint->setObjectName("with_hint");
    without_hint->setObjectName("without_hint");
    disabled->setObjectName("disabled");
    beneath->setObjectName("beneath");
    bar = window.menuBar();
    menu = bar->addMenu("&Menu");
    menu->menuAction()->setStatusTip("the bar item");
    item = menu->addAction("&Item");
    item->setStatusTip("the highlighted item");
    // Connected before the window is shown, so the count may already be above zero when a test
    // starts; compare it with an earlier value.
    QObject::connect(&events, &vcl::ApplicationEvents::OnHint, [this] { ++changes; });
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // A null point stands for the widget's centre. QPoint(0, 0) is null too, so the top left corner
  // cannot be asked for.
  void hover(QWidget* w, QPoint at = QPoint()) {
    QTest::mouseMove(w, at.isNull() ? w->rect().center() : at);
    QCoreApplication::processEvents();
  }

  vcl::ApplicationEvents events;
  QMainWindow window;
  QWidget* client = new QWidget;
  QLabel* with_hint = new QLabel("with", client);
  QLabel* without_hint = new QLabel("without", client);
  QPushButton* disabled = new QPushButton("disabled", client);
  QLabel* beneath = new QLabel("beneath", client);
  QPushButton* hidden_over = new QPushButton("hidden", client);
  QMenuBar* bar;
  QMenu* menu;
  QAction* item;
  int changes = 0;
};

// The pointer moves over each component in turn; the hint is the last one's,
// or the window's where that one has none or cannot count as under the pointer.
struct Hover {
  const char* name;
  std::vector<const char*> path;  // object names
  const char* hint;
};

class HoverThenHint : public ::testing::TestWithParam<Hover> {};

TEST_P(HoverThenHint, IsTheLastComponentsOrTheWindows) {
  HintWindow w;
  for (const char* component : GetParam().path) {
    QWidget* widget = w.client->findChild<QWidget*>(QLatin1String(component));
    ASSERT_NE(widget, nullptr) << component;
    w.hover(widget);
  }
  EXPECT_EQ(w.events.hint(), QString::fromLatin1(GetParam().hint));
}

// DisabledComponent expects the window's "Tamirel" although the button has a tip of its own. The
// names become part of the test names, so they must not contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Hint, HoverThenHint,
    ::testing::Values(Hover{"ComponentWithAHint", {"with_hint"}, "a hint of its own"},
                      Hover{"ComponentWithoutHint", {"with_hint", "without_hint"}, "Tamirel"},
                      Hover{"DisabledComponent", {"disabled"}, "Tamirel"},
                      Hover{"HiddenComponentOverAnother", {"with_hint", "beneath"}, "Tamirel"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Hint, FollowsAComponentThatIsShownOrHiddenUnderAStillPointer) {
  HintWindow w;
  w.hover(w.beneath);
  w.hidden_over->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(w.events.hint(), QStringLiteral("hidden"));
  w.hidden_over->hide();
  QCoreApplication::processEvents();
  EXPECT_EQ(w.events.hint(), QStringLiteral("Tamirel"));
}

TEST(Hint, OutsideTheProgramsWindowsIsEmpty) {
  HintWindow w;
  w.hover(w.with_hint);
  // This is 200 pixels right of and below the window's corner, so even the window's own "Tamirel"
  // no longer applies.
  QCursor::setPos(w.window.geometry().bottomRight() + QPoint(200, 200));
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(w.events.hint(), QString());
}

TEST(Hint, RunsOnHintOnceForEachChange) {
  HintWindow w;
  w.hover(w.with_hint);
  const int after_first = w.changes;
  // Both points lie inside the 100 by 20 label, so the hint stays the same and OnHint must not
  // run.
  w.hover(w.with_hint, QPoint(3, 3));
  w.hover(w.with_hint, QPoint(90, 15));
  EXPECT_EQ(w.changes, after_first);
  w.hover(w.without_hint);
  EXPECT_EQ(w.changes, after_first + 1);
}

TEST(Hint, WhileAMenuIsOpenIsTheHighlightedItemsThenEmptyUntilIdle) {
  HintWindow w;
  w.hover(w.with_hint);
  w.menu->popup(w.window.mapToGlobal(QPoint(150, 150)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.menu));
  w.menu->setActiveAction(w.item);
  QCoreApplication::processEvents();
  EXPECT_EQ(w.events.hint(), QStringLiteral("the highlighted item"));

  // Closing empties the hint at once, before any event is processed. The pointer still rests over
  // the label, so the next round of events brings that label's hint back.
  w.menu->close();
  EXPECT_EQ(w.events.hint(), QString());
  QCoreApplication::processEvents();
  EXPECT_EQ(w.events.hint(), QStringLiteral("a hint of its own")) << "the pointer's, once idle";
}

TEST(Hint, NoComponentShowsATooltip) {
  HintWindow w;
  w.with_hint->setToolTip("a tooltip");
  // The event is sent directly instead of waiting for the hover delay; a plain label with a
  // tooltip text would answer it by showing the tooltip.
  QHelpEvent help(QEvent::ToolTip, w.with_hint->rect().center(),
                  w.with_hint->mapToGlobal(w.with_hint->rect().center()));
  QApplication::sendEvent(w.with_hint, &help);
  EXPECT_FALSE(QToolTip::isVisible());
}

}  // namespace
