#include "platform/report/status_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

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
    : QWidget(owner, Qt::Window), format_(format) {
  setObjectName(QStringLiteral("reportStatus"));
  setWindowTitle(title);
  text_ = new QLabel(this);
  text_->setObjectName(QStringLiteral("statusText"));
  text_->setMinimumWidth(260);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("statusCancel"));
  connect(cancel, &QPushButton::clicked, this, [this] { cancelled_ = true; });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(cancel, 0, Qt::AlignHCenter);
  show_page(1);
}

void StatusWindow::show_page(int page) {
  if (page == page_) return;
  page_ = page;
  text_->setText(QString(format_).replace(QStringLiteral("%p"), QString::number(page)));
}

void StatusWindow::closeEvent(QCloseEvent* event) {
  // Closing the window is taken as Cancel; the engine closes it itself.
  cancelled_ = true;
  event->ignore();
}

InputGuard::InputGuard(const QWidget* allowed) : allowed_(allowed) {
  QCoreApplication::instance()->installEventFilter(this);
}

InputGuard::~InputGuard() { QCoreApplication::instance()->removeEventFilter(this); }

bool InputGuard::eventFilter(QObject* receiver, QEvent* event) {
  return is_user_input(event->type()) && !is_allowed(receiver);
}

bool InputGuard::is_allowed(const QObject* receiver) const {
  if (!allowed_) return false;
  if (auto* widget = qobject_cast<const QWidget*>(receiver)) return widget->window() == allowed_;
  if (auto* window = qobject_cast<const QWindow*>(receiver))
    return window == allowed_->windowHandle();
  return false;  // the actions and shortcuts of the other windows
}

}  // namespace report
