#pragma once
// A window's main menu: a bar of items, some with a drop-down menu of items.
//
// - A caption's "&" marks the letter that, with Alt, opens or runs a bar item
//   and, inside an open menu, chooses an item.
// - An item's hint is its status tip; the bar shows no shortcuts and no item
//   shows a tooltip.
// - Shortcuts act anywhere in the menu's window, whatever has the focus: the
//   key is compared with the shortcuts of all items in menu order (each bar
//   item before the items of its menu); for the first item that carries it, the
//   items from the bar down to it are clicked in turn, each only if enabled.
//   Whenever an item carries the key, the key is consumed, whether or not
//   anything ran, so it never reaches the focused component.
// - Clicking an item runs its command through run_command; an item without a
//   command does nothing (a bar item's shortcut does not open its menu).
// - The drop-down menus are drawn in the bar's font, which is its window's.
#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <functional>
#include <vector>

class QKeyEvent;

namespace vcl {

class MenuItem : public QAction {
  Q_OBJECT

 public:
  MenuItem(const QString& name, const QString& caption, const QString& hint, QObject* parent);

  // Runs the command if the item is enabled and has one.
  void click();

  void set_menu_shortcut(const QKeySequence& key) { menu_shortcut_ = key; }
  QKeySequence menu_shortcut() const { return menu_shortcut_; }

  std::function<void()> OnClick;

 private:
  QKeySequence menu_shortcut_;
};

class MainMenu : public QMenuBar {
  Q_OBJECT

 public:
  explicit MainMenu(QWidget* window);

  // A bar item.
  MenuItem* add_item(const QString& name, const QString& caption, const QString& hint);
  // An item of `bar_item`'s drop-down menu.
  MenuItem* add_item(MenuItem* bar_item, const QString& name, const QString& caption,
                     const QString& hint);

  // Applies the shortcut rule to a key pressed in the window; true when an item
  // carries the key, which is then consumed.
  bool is_menu_shortcut(const QKeyEvent& key);

 private:
  // The items from the bar down to the first one that carries `key`, empty if none does.
  std::vector<MenuItem*> find_menu_shortcut(const QKeySequence& key) const;
};

}  // namespace vcl
