#include "app/application_error.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/rtl/errors.h"
#include "platform/vcl/ansi.h"
#include "platform/vcl/modals.h"

namespace {

// The box names a code address; there is no meaningful one here, so it is a
// fixed one in the program's usual form.
const char* const kErrorAddress = "0040A1C4";

}  // namespace

QString application_error_text(const QString& module, const rtl::EInOutError& error) {
  return QStringLiteral("Exception EInOutError in module %1 at %2.\r\n%3.\r\n")
      .arg(module, QLatin1String(kErrorAddress), vcl::from_ansi(error.what()));
}

int show_application_error(const rtl::EInOutError& error) {
  const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  vcl::modals().message(vcl::MessageRequest{QStringLiteral("Application Error"),
                                            application_error_text(module, error),
                                            vcl::MessageIcon::Error, vcl::MessageButtons::Ok});
  return 1;
}
