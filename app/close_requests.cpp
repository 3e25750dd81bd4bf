#include "app/close_requests.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <exception>

#include "app/application_error.h"
#include "platform/rtl/termination_signals.h"
#include "platform/vcl/application.h"
#include "platform/vcl/modals.h"
#include "window/form1.h"

CloseRequests::CloseRequests(TForm1& window) : window_(window) {
  const int descriptor = rtl::termination_signal_descriptor();
  if (descriptor >= 0) {
    auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
      rtl::drain_termination_signals();
      // No one may be there to answer: a box on screen closes as Esc closes
      // it, so that the command showing it returns, and no box opens again.
      vcl::dismiss_questions();
      vcl::when_no_command_runs(*this, [this] { end_on_signal(); });
    });
  }
  // The session forbids ending the program here and allows a box only when it
  // says so; a save that failed, or one that a running command would meet
  // halfway, keeps the session from ending.
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
    bool saved = false;
    if (!vcl::command_running())
      vcl::run_command([&] { saved = window_.save_before_end(manager.allowsInteraction()); });
    if (!saved) manager.cancel();
  });
}

// Runs as a command, so that another request arriving during the save waits.
void CloseRequests::end_on_signal() {
  if (ending_) return;
  ending_ = true;
  vcl::run_command([this] {
    try {
      window_.save_typed_prices();
    } catch (const std::exception& error) {
      print_error(error);
      exit_status_ = 1;
    }
    window_.close_without_asking();
  });
}
