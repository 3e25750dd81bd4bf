#include "platform/vcl/application.h"

#include <new>
#include <stdexcept>
#include <string>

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
  // Memory that ran out anywhere in a command reads as the framework's own
  // message, not as the standard library's name for it.
  const bool out_of_memory =
      dynamic_cast<const std::bad_alloc*>(&error) || dynamic_cast<const std::length_error*>(&error);
  const std::string message = out_of_memory ? rtl::EOutOfMemory().what() : error.what();
  modals().message(MessageRequest{application_title(), error_box_text(from_ansi(message)),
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
