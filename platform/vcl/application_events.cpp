#include "platform/vcl/application_events.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QWidget>

namespace vcl {
namespace {

bool is_menu(const QObject* object) {
  return qobject_cast<const QMenu*>(object) || qobject_cast<const QMenuBar*>(object);
}

// Events after which the component under the pointer, or its hint, may differ.
bool may_move_hint(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::EnabledChange:
      return true;
    default:
      return false;
  }
}

}  // namespace

QString hint_at(const QPoint& global) {
  QWidget* widget = QApplication::widgetAt(global);
  for (; widget; widget = widget->parentWidget()) {
    if (widget->isEnabled()) {
      // Over the bar, the hint is the highlighted bar item's.
      if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
        if (QAction* item = bar->activeAction()) return item->statusTip();
      } else if (!widget->statusTip().isEmpty()) {
        return widget->statusTip();
      }
    }
    if (widget->isWindow()) break;
  }
  return QString();
}

ApplicationEvents::ApplicationEvents(QObject* parent) : QObject(parent) {
  qApp->installEventFilter(this);
}

bool ApplicationEvents::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ToolTip:
      return true;
    case QEvent::StatusTip:
      // Qt's own status tips: a menu's come from its highlighted item; those of
      // other components follow Qt's enter and leave, not the rule above.
      if (is_menu(watched)) set_hint(static_cast<QStatusTipEvent*>(event)->tip());
      return true;
    case QEvent::Hide:
      if (qobject_cast<QMenu*>(watched)) set_hint(QString());
      break;
    default:
      break;
  }
  if (may_move_hint(event->type())) update_when_idle();
  return false;
}

void ApplicationEvents::set_hint(const QString& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  emit OnHint();
}

void ApplicationEvents::update_when_idle() {
  if (update_pending_) return;
  update_pending_ = true;
  QTimer::singleShot(0, this, &ApplicationEvents::update_from_pointer);
}

void ApplicationEvents::update_from_pointer() {
  update_pending_ = false;
  if (QApplication::activePopupWidget()) return;  // a menu is open: its item's hint holds
  set_hint(hint_at(QCursor::pos()));
}

}  // namespace vcl
