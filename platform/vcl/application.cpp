#include "platform/vcl/application.h"

#include <QMetaObject>
#include <QPointer>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/errors.h"
#include "platform/vcl/ansi.h"
#include "platform/vcl/modals.h"

namespace vcl {
namespace {

QString title;
int commands_running = 0;
struct WaitingAction {
  QPointer<QObject> context;
  std::function<void()> action;
};
std::vector<WaitingAction> waiting_actions;

// Each waiting action is posted to the message loop, not run inside the
// returning command's caller; one that meets another command waits again.
void post_waiting_actions() {
  for (WaitingAction& waiting : std::exchange(waiting_actions, {})) {
    if (!waiting.context) continue;
    QObject* context = waiting.context;
    QMetaObject::invokeMethod(
        context,
        [waiting = std::move(waiting)]() mutable {
          if (command_running())
            waiting_actions.push_back(std::move(waiting));
          else
            waiting.action();
        },
        Qt::QueuedConnection);
  }
}

}  // namespace

void set_application_title(const QString& t) { title = t; }

QString application_title() { return title; }

QString error_box_text(const QString& message) {
  if (!message.isEmpty() && message.back() > QChar('.')) return message + QChar('.');
  return message;
}

QString exception_text(const std::exception& error) {
  // Memory that ran out anywhere in a command reads as the framework's own
  // message, not as the standard library's name for it.
  const bool out_of_memory =
      dynamic_cast<const std::bad_alloc*>(&error) || dynamic_cast<const std::length_error*>(&error);
  const std::string message = out_of_memory ? rtl::EOutOfMemory().what() : error.what();
  return error_box_text(from_ansi(message));
}

void show_exception(const std::exception& error) {
  if (dynamic_cast<const rtl::EAbort*>(&error)) return;
  modals().message(MessageRequest{application_title(), exception_text(error), MessageIcon::Error,
                                  MessageButtons::Ok});
}

void run_command(const std::function<void()>& handler) {
  struct Running {
    Running() { ++commands_running; }
    ~Running() {
      if (--commands_running == 0) post_waiting_actions();
    }
  } running;
  try {
    handler();
  } catch (const std::exception& error) {
    show_exception(error);
  }
}

bool command_running() { return commands_running > 0; }

void when_no_command_runs(QObject& context, std::function<void()> action) {
  waiting_actions.push_back({&context, std::move(action)});
  if (!command_running()) post_waiting_actions();
}

}  // namespace vcl
