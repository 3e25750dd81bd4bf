/*
 * Shows generation progress and notes a request to stop, while an application-wide event filter
 * swallows input meant for the other windows. Cancelling only sets a flag: the code that generates
 * the pages has to poll cancelled() and do the stopping itself. It must also keep processing
 * events, or neither the label nor the Cancel button responds.
 */
#include "platform/report/status_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/vcl/button.h"
#include "platform/vcl/component.h"

namespace report {
namespace {

bool is_user_input(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::Drop:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

}  // namespace

StatusWindow::StatusWindow(const QString& title, const QString& format, QWidget* owner)
    : QDialog(owner), format_(format) {
  setObjectName(QStringLiteral("reportStatus"));
  setWindowTitle(title);
  text_ = vcl::named(new QLabel(this), "statusText");
  text_->setMinimumWidth(260);
  auto* cancel = vcl::named(new vcl::Button(QStringLiteral("Cancel"), this), "statusCancel");
  connect(cancel, &QAbstractButton::clicked, this, [this] { cancelled_ = true; });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(cancel, 0, Qt::AlignHCenter);
  show_page(1);
}

// page_ starts at 0, so the constructor's call for page 1 fills the label; a repeated page number
// leaves it untouched.
void StatusWindow::show_page(int page) {
  if (page == page_) return;
  page_ = page;
  // The replacement works on a copy, so format_ keeps its %p for the next page.
  text_->setText(QString(format_).replace(QStringLiteral("%p"), QString::number(page)));
}

// The base reject() is not called because it would hide the window.
void StatusWindow::reject() { cancelled_ = true; }

InputGuard::InputGuard(const QWidget* allowed) : allowed_(allowed) {
  QCoreApplication::instance()->installEventFilter(this);
}

InputGuard::~InputGuard() { QCoreApplication::instance()->removeEventFilter(this); }

// Returning true ends delivery; painting, timers and other events still pass to every window.
bool InputGuard::eventFilter(QObject* receiver, QEvent* event) {
  return is_user_input(event->type()) && !is_allowed(receiver);
}

bool InputGuard::is_allowed(const QObject* receiver) const {
  if (!allowed_) return false;
  if (auto* widget = qobject_cast<const QWidget*>(receiver)) return widget->window() == allowed_;
  // Qt hands mouse and key events to the native window first, so blocking it would starve the
  // widgets inside.
  if (auto* window = qobject_cast<const QWindow*>(receiver))
    return window == allowed_->windowHandle();
  return false;  // the actions and shortcuts of the other windows
}

}  // namespace report
