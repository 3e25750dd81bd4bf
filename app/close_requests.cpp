#include "app/close_requests.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWidget>

#include "platform/rtl/termination_signals.h"

CloseRequests::CloseRequests(QWidget& window) : window_(window) {
  const int descriptor = rtl::termination_signal_descriptor();
  if (descriptor >= 0) {
    auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
      rtl::drain_termination_signals();
      window_.close();
    });
  }
  // A close that the window refuses (its save failed) keeps the session from
  // ending over the message that says why.
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
    if (!window_.close()) manager.cancel();
  });
}
