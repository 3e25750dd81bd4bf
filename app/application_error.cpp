/*
 * Turns an error that escapes the program block into a modal box and an exit code, or into a line
 * on standard error. A std::exception passes through error_class_name and an ANSI conversion of
 * its message before show_box; anything else thrown goes to show_box directly. print_error opens
 * no box.
 */
#include "app/application_error.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "platform/rtl/errors.h"
#include "platform/vcl/ansi.h"
#include "platform/vcl/application.h"
#include "platform/vcl/modals.h"

namespace {

// The box names a code address; there is no meaningful one here, so it is a
// fixed one in the program's usual form.
const char* const kErrorAddress = "0040A1C4";

// An error that is no exception object at all has neither a class of its own
// nor a message.
const QString kUnknownClass = QStringLiteral("Exception");

QString box_text(const QString& module, const QString& class_name, const QString& message) {
  // One arg() call fills all four places in a single pass, so a "%1" inside the message stays as
  // it is; chained calls would replace it.
  return QStringLiteral("Exception %1 in module %2 at %3.\r\n%4\r\n")
      .arg(class_name, module, QLatin1String(kErrorAddress), vcl::error_box_text(message));
}

// Needs a live QCoreApplication: without one the file path is empty and the box names no module.
int show_box(const QString& class_name, const QString& message) {
  const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  vcl::modals().message(vcl::MessageRequest{QStringLiteral("Application Error"),
                                            box_text(module, class_name, message),
                                            vcl::MessageIcon::Error, vcl::MessageButtons::Ok});
  return 1;
}

}  // namespace

QString error_class_name(const std::exception& error) {
  // The casts also match derived classes, so the first fit gives the name; a plain
  // std::runtime_error fits none.
  if (dynamic_cast<const rtl::EInOutError*>(&error)) return QStringLiteral("EInOutError");
  if (dynamic_cast<const rtl::EStringListError*>(&error)) return QStringLiteral("EStringListError");
  if (dynamic_cast<const rtl::EFOpenError*>(&error)) return QStringLiteral("EFOpenError");
  if (dynamic_cast<const rtl::EAbort*>(&error)) return QStringLiteral("EAbort");
  return kUnknownClass;
}

QString application_error_text(const QString& module, const std::exception& error) {
  return box_text(module, error_class_name(error), vcl::from_ansi(error.what()));
}

int show_application_error(const std::exception& error) {
  return show_box(error_class_name(error), vcl::from_ansi(error.what()));
}

int with_last_resort_handler(const std::function<int()>& block) {
  try {
    return block();
  } catch (const std::exception& error) {
    // An exception thrown while showing the box leaves this function, since the catch below covers
    // only the try block.
    return show_application_error(error);
  } catch (...) {
    return show_box(kUnknownClass, QString());
  }
}

void print_error(const std::exception& error) {
  std::fprintf(stderr, "%s: %s\n", qPrintable(vcl::application_title()),
               qPrintable(vcl::exception_text(error)));
}
