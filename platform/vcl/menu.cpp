#include "platform/vcl/menu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include "platform/vcl/application.h"

namespace vcl {
namespace {

// Depth first, in menu order, keeping the path from the bar down.
bool find_path(const QList<QAction*>& actions, const QKeySequence& key,
               std::vector<MenuItem*>& path) {
  for (QAction* action : actions) {
    auto* item = qobject_cast<MenuItem*>(action);
    if (!item) continue;
    path.push_back(item);
    if (item->menu_shortcut() == key) return true;
    if (item->menu() && find_path(item->menu()->actions(), key, path)) return true;
    path.pop_back();
  }
  return false;
}

// Applies the bar's shortcut rule to every key pressed in the bar's window.
// It is an object of its own because the bar, which Qt also makes an
// application event filter for its Alt key handling, takes itself out of the
// application's filters after every Alt use.
class ShortCutFilter final : public QObject {
 public:
  explicit ShortCutFilter(MainMenu* menu) : QObject(menu), menu_(menu) {
    qApp->installEventFilter(this);
  }

 protected:
  // Keys reach the focused component, or the window itself when none has the
  // focus; the shortcuts come before either.
  bool eventFilter(QObject* watched, QEvent* event) override {
    return event->type() == QEvent::KeyPress && watched->isWidgetType() &&
           static_cast<QWidget*>(watched)->window() == menu_->window() &&
           menu_->is_menu_shortcut(static_cast<QKeyEvent&>(*event));
  }

 private:
  MainMenu* const menu_;
};

}  // namespace

MenuItem::MenuItem(const QString& name, const QString& caption, const QString& hint,
                   QObject* parent)
    : QAction(caption, parent) {
  setObjectName(name);
  setStatusTip(hint);
  connect(this, &QAction::triggered, this, &MenuItem::click);
}

void MenuItem::click() {
  if (isEnabled() && OnClick) run_command(OnClick);
}

MainMenu::MainMenu(QWidget* window) : QMenuBar(window) { new ShortCutFilter(this); }

MenuItem* MainMenu::add_item(const QString& name, const QString& caption, const QString& hint) {
  auto* item = new MenuItem(name, caption, hint, this);
  addAction(item);
  return item;
}

MenuItem* MainMenu::add_item(MenuItem* bar_item, const QString& name, const QString& caption,
                             const QString& hint) {
  QMenu* menu = bar_item->menu<QMenu*>();
  if (!menu) {
    menu = new QMenu(this);
    menu->setObjectName(bar_item->objectName());
    // A drop-down menu is a window of its own, which Qt gives the application's
    // font; it takes the bar's, the window's, as the bar does.
    menu->setAttribute(Qt::WA_WindowPropagation);
    bar_item->setMenu(menu);
  }
  auto* item = new MenuItem(name, caption, hint, menu);
  menu->addAction(item);
  return item;
}

std::vector<MenuItem*> MainMenu::find_menu_shortcut(const QKeySequence& key) const {
  std::vector<MenuItem*> path;
  if (!find_path(actions(), key, path)) path.clear();
  return path;
}

bool MainMenu::is_menu_shortcut(const QKeyEvent& key) {
  const QKeySequence pressed(
      QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key.key())));
  const std::vector<MenuItem*> path = find_menu_shortcut(pressed);
  for (MenuItem* item : path) item->click();
  return !path.empty();
}

}  // namespace vcl
