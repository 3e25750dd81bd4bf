#include "app/close_requests.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include "platform/rtl/termination_signals.h"
#include "window/form1.h"

CloseRequests::CloseRequests(TForm1& window) : window_(window) {
  const int descriptor = rtl::termination_signal_descriptor();
  if (descriptor >= 0) {
    auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
      rtl::drain_termination_signals();
      window_.close();
    });
  }
  // The session forbids ending the program here and allows a box only when it
  // says so; a save that failed keeps the session from ending.
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
    if (!window_.save_before_end(manager.allowsInteraction())) manager.cancel();
  });
}
