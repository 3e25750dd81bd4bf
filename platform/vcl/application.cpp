#include "platform/vcl/application.h"

#include "platform/rtl/errors.h"
#include "platform/vcl/ansi.h"
#include "platform/vcl/modals.h"

namespace vcl {
namespace {

QString title;

}  // namespace

void set_application_title(const QString& t) { title = t; }

QString application_title() { return title; }

QString error_box_text(const QString& message) {
  if (!message.isEmpty() && message.back() > QChar('.')) return message + QChar('.');
  return message;
}

void show_exception(const std::exception& error) {
  if (dynamic_cast<const rtl::EAbort*>(&error)) return;
  modals().message(MessageRequest{application_title(), error_box_text(from_ansi(error.what())),
                                  MessageIcon::Error, MessageButtons::Ok});
}

void run_command(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    show_exception(error);
  }
}

}  // namespace vcl
