#include "platform/report/printers.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace report {
namespace {

// The printers of the system's printing service (CUPS on Linux).
class SystemPrinters final : public Printers {
 public:
  QStringList names() const override {
    QStringList names = QPrinterInfo::availablePrinterNames();
    const QString first = QPrinterInfo::defaultPrinterName();
    if (names.removeAll(first) > 0) names.prepend(first);
    return names;
  }

  // An unknown or empty name gives Qt's default printer, which is a PDF file
  // printer when none is installed.
  std::unique_ptr<QPrinter> open(const QString& name) const override {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) return std::make_unique<QPrinter>(QPrinter::HighResolution);
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  }
};

const SystemPrinters system_printers;
const Printers* current = &system_printers;

}  // namespace

const Printers& printers() { return *current; }

void set_printers(const Printers* p) { current = p ? p : &system_printers; }

}  // namespace report
