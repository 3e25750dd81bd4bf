#include "app/process_end_save.h"

#include <QtGlobal>
#include <cstdlib>
#include <exception>
#include <utility>

#include "app/application_error.h"
#include "window/form1.h"

namespace {

TForm1* armed_window = nullptr;
QtMessageHandler earlier_handler = nullptr;

// Runs once at most: an exit after a fatal message finds it done.
void save_now() {
  TForm1* window = std::exchange(armed_window, nullptr);
  if (!window) return;
  try {
    window->save_at_process_end();
  } catch (const std::exception& error) {
    print_error(error);
  }
}

void on_message(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) save_now();
  if (earlier_handler) earlier_handler(type, context, message);
}

}  // namespace

ProcessEndSave::ProcessEndSave(TForm1& window) {
  // An exit runs this handler before it tears down the statics built before
  // it was registered; those built later hold nothing that an exit tears down.
  static const int registered = std::atexit(save_now);
  static_cast<void>(registered);
  armed_window = &window;
  earlier_handler = qInstallMessageHandler(on_message);
}

ProcessEndSave::~ProcessEndSave() {
  armed_window = nullptr;
  qInstallMessageHandler(earlier_handler);
}
