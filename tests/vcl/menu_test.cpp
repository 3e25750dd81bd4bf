/*
 * Exercises vcl::MainMenu and its items inside a shown, active window. MenuWindow builds the menu
 * and gives each item a command that adds the item's name to ran, so a test sets its shortcut,
 * presses keys and then reads from ran which commands ran and in what order. The field holding the
 * focus shows the other side: whether a key went past the menu. The remaining tests cover errors
 * raised in a command, the order and captions of the items, and the font they are drawn in.
 */
#include "platform/vcl/menu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/errors.h"
#include "platform/vcl/application.h"
#include "platform/vcl/graphics.h"
#include "support/scripted_modals.h"

namespace {

// A window with a two-level menu and a field, recording the commands run.
struct MenuWindow {
  MenuWindow() {
    // The window takes ownership of the field here and of the menu in setMenuBar, so neither is
    // deleted by hand.
    window.setCentralWidget(field);
    menu = new vcl::MainMenu(&window);
    window.setMenuBar(menu);
    // The order of these calls is the menu order the tests rely on: Bar1 with First1 and Second1
    // under it, then Run1.
    bar = menu->add_item("Bar1", "&Bar", "bar item");
    first = menu->add_item(bar, "First1", "&First", "first item");
    second = menu->add_item(bar, "Second1", "&Second", "second item");
    run = menu->add_item("Run1", "&Run", "runs");
    for (vcl::MenuItem* item : {bar, first, second, run})
      item->OnClick = [this, item] { ran.push_back(item->objectName().toStdString()); };
    window.show();
    window.activateWindow();
    // The field can become the focus widget only in an active window, so activation is awaited
    // before setFocus. The checks are EXPECT because ASSERT returns from the function, which a
    // constructor doesn't allow.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), field);
  }

  // Sends a key to what has the focus, or to the window when nothing has.
  void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &window, static_cast<Qt::Key>(key), modifiers);
  }

  QMainWindow window;
  QLineEdit* field = new QLineEdit;
  vcl::MainMenu* menu;
  vcl::MenuItem* bar;
  vcl::MenuItem* first;
  vcl::MenuItem* second;
  vcl::MenuItem* run;
  std::vector<std::string> ran;
};

using Names = std::vector<std::string>;

// The press runs the command of the bar item, then that of the item below it, and a disabled one
// is passed over without stopping the other. The key is consumed even when neither runs, so no x
// is typed into the field.
TEST(MenuShortCut, ClicksTheItemsFromTheBarDownEachIfEnabled) {
  struct Case {
    const char* name;
    bool bar_enabled;
    bool item_enabled;
    Names ran;
  } cases[] = {
      {"both enabled", true, true, {"Bar1", "Second1"}},
      {"bar disabled", false, true, {"Second1"}},
      {"item disabled", true, false, {"Bar1"}},
      {"both disabled", false, false, {}},
  };
  for (const Case& c : cases) {
    MenuWindow w;
    w.second->set_menu_shortcut(QKeySequence(Qt::Key_X));
    w.bar->setEnabled(c.bar_enabled);
    w.second->setEnabled(c.item_enabled);
    w.press(Qt::Key_X);
    EXPECT_EQ(w.ran, c.ran) << c.name;
    EXPECT_EQ(w.field->text(), QString()) << c.name << ": the key reached the field";
  }
}

TEST(MenuShortCut, TheFirstItemInMenuOrderWins) {
  MenuWindow w;
  // With no command on Bar1, ran shows just which of the two items carrying the key was chosen.
  w.bar->OnClick = nullptr;
  w.first->set_menu_shortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  w.run->set_menu_shortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  w.press(Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(w.ran, Names{"First1"});
}

TEST(MenuShortCut, ABarItemWithoutCommandOpensNothingAndTheKeyIsConsumed) {
  MenuWindow w;
  w.bar->OnClick = nullptr;
  w.bar->set_menu_shortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  // Ctrl+C is also the field's own copy key. With "copiar" selected and "antes" on the clipboard,
  // the clipboard would change if the key got through.
  w.field->setText("copiar");
  w.field->selectAll();
  QGuiApplication::clipboard()->setText("antes");
  w.press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(w.ran.empty());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
}

TEST(MenuShortCut, ActsWhenNothingHasTheFocus) {
  MenuWindow w;
  w.run->set_menu_shortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  w.field->clearFocus();
  w.field->hide();
  ASSERT_EQ(QApplication::focusWidget(), nullptr);
  w.press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(w.ran, Names{"Run1"});
}

TEST(MenuShortCut, AKeyNoItemCarriesReachesTheField) {
  MenuWindow w;
  w.run->set_menu_shortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  // Ctrl+Shift+S must not match Ctrl+S: the modifiers have to be the same. It types nothing in the
  // field either, so the "a" comes from the next press alone.
  w.press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  w.press(Qt::Key_A);
  EXPECT_TRUE(w.ran.empty());
  EXPECT_EQ(w.field->text(), QStringLiteral("a"));
}

TEST(MenuShortCut, KeysOfAnotherWindowAreLeftAlone) {
  MenuWindow w;
  w.run->set_menu_shortcut(QKeySequence(Qt::Key_X));
  // A second top-level window, opened while the first one is still there with X as a live
  // shortcut.
  QLineEdit other;
  other.show();
  QTest::keyClick(&other, Qt::Key_X);
  EXPECT_TRUE(w.ran.empty());
  EXPECT_EQ(other.text(), QStringLiteral("x"));
}

// The bar takes itself out of the application's event filters after an Alt
// use; the shortcuts must not go with it.
TEST(MenuShortCut, SurvivesEveryAltUseOfTheBar) {
  struct Case {
    const char* name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
  } cases[] = {
      {"Alt+letter opens a menu, Esc closes it",
       {{Qt::Key_B, Qt::AltModifier}, {Qt::Key_Escape, Qt::NoModifier}}},
      {"Alt+letter, then the letter of an item", {{Qt::Key_B, Qt::AltModifier}, {Qt::Key_F, {}}}},
      {"Alt+letter of a bar item with a command", {{Qt::Key_R, Qt::AltModifier}}},
      {"Alt alone, twice", {{Qt::Key_Alt, Qt::NoModifier}, {Qt::Key_Alt, Qt::NoModifier}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuWindow w;
    w.second->set_menu_shortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    for (const auto& [key, modifiers] : c.keys) {
      // An open menu is a popup that would take the keyboard, and QTest delivers a key to the
      // widget it is given, so the key is sent to the popup while there is one.
      QWidget* popup = QApplication::activePopupWidget();
      QTest::keyClick(popup ? popup : QApplication::focusWidget(), key, modifiers);
      QCoreApplication::processEvents();
    }
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    w.field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w.field);
    // The keys above may have run commands of their own, and ran must hold only what the shortcut
    // runs.
    w.ran.clear();
    w.field->setText("copiar");
    w.field->selectAll();
    QGuiApplication::clipboard()->setText("antes");
    w.press(Qt::Key_C, Qt::ControlModifier);
    // The outer parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(w.ran, (Names{"Bar1", "Second1"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
    EXPECT_EQ(w.field->text(), QStringLiteral("copiar"));
  }
}

TEST(MenuItem, RunsItsCommandOnlyWhenEnabled) {
  MenuWindow w;
  w.run->trigger();
  w.run->setEnabled(false);
  w.run->click();
  EXPECT_EQ(w.ran, Names{"Run1"});
}

TEST(MenuItem, AnErrorEndsTheCommandInTheErrorBox) {
  ScriptedModals modals;
  vcl::set_application_title("Tamirel");
  MenuWindow w;
  // The exception has to be caught before it leaves trigger, as Qt does not support exceptions
  // passing through its signal delivery.
  w.run->OnClick = [] { throw rtl::EInOutError(rtl::kFileNotFound); };
  w.run->trigger();
  ASSERT_EQ(modals.messages.size(), 1u);
  EXPECT_EQ(modals.messages[0].caption, QStringLiteral("Tamirel"));
  EXPECT_EQ(modals.messages[0].text, QStringLiteral("File not found."));
}

TEST(MainMenu, KeepsItsItemsInMenuOrderWithTheirCaptionsAndHints) {
  MenuWindow w;
  // The bar lists just its own two items; First1 and Second1 are actions of the drop-down menu
  // that belongs to Bar1.
  ASSERT_EQ(w.menu->actions().size(), 2);
  EXPECT_EQ(w.menu->actions()[0], w.bar);
  EXPECT_EQ(w.menu->actions()[1], w.run);
  ASSERT_NE(w.bar->menu(), nullptr);
  EXPECT_EQ(w.bar->menu()->actions(), (QList<QAction*>{w.first, w.second}));
  EXPECT_EQ(w.first->text(), QStringLiteral("&First"));
  EXPECT_EQ(w.first->statusTip(), QStringLiteral("first item"));
  EXPECT_TRUE(w.first->shortcut().isEmpty()) << "the bar shows no shortcuts";
}

// A drop-down menu is a window of its own, which Qt draws in the application's
// font unless told otherwise.
TEST(MainMenu, TheBarAndItsMenusAreDrawnInTheWindowsFont) {
  MenuWindow w;
  QMenu* drop_down = w.bar->menu();
  ASSERT_NE(drop_down, nullptr);
  for (const QFont& font : {vcl::font(QStringLiteral("Times New Roman"), 15, vcl::fsItalic),
                            vcl::font(QStringLiteral("MS Sans Serif"), 11)}) {
    // The font is set after the menu is built and then changed again, so the bar and the drop-down
    // have to follow the window each time, out of italic as well as into it.
    w.window.setFont(font);
    const QFontInfo window_face(font);
    for (QWidget* drawn : {static_cast<QWidget*>(w.menu), static_cast<QWidget*>(drop_down)}) {
      SCOPED_TRACE(drawn->metaObject()->className());
      // The families are compared as resolved by QFontInfo, since the Windows names asked for may
      // not be installed.
      EXPECT_EQ(QFontInfo(drawn->font()).family(), window_face.family());
      EXPECT_EQ(drawn->font().pixelSize(), font.pixelSize());
      EXPECT_EQ(drawn->font().italic(), font.italic());
    }
  }
}

// The window names its menu; the platform knows none of the program's names.
TEST(MainMenu, HasNoNameUntilItsWindowGivesIt) {
  QMainWindow window;
  vcl::MainMenu menu(&window);
  EXPECT_EQ(menu.objectName(), QString());
}

}  // namespace
