#include "platform/report/print_job.h"

#include <cups/cups.h>

#include <QFile>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>

#include "platform/rtl/errors.h"
#include "platform/vcl/ansi.h"

namespace report {
namespace {

// Where Qt's CUPS printer keeps the options its print dialog's "Properties"
// set (name, value, name, value...). Qt gives the key no public name; a
// printer without it answers with nothing.
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The printer-state value of a stopped (disabled) queue.
constexpr int kPrinterStopped = 5;

[[noreturn]] void not_printed(const QString& queue, const QString& reason) {
  throw rtl::Exception(
      vcl::to_ansi(QStringLiteral("The report was not printed on %1. %2").arg(queue, reason)));
}

QString last_cups_error() { return QString::fromUtf8(cupsLastErrorString()); }

class Connection {
 public:
  Connection()
      : http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000,
                           nullptr)) {}
  ~Connection() {
    if (http_) httpClose(http_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  http_t* get() const { return http_; }

 private:
  http_t* http_;
};

class Destination {
 public:
  Destination(http_t* http, const QByteArray& name, const QByteArray& instance)
      : dest_(cupsGetNamedDest(http, name.constData(),
                               instance.isEmpty() ? nullptr : instance.constData())) {}
  ~Destination() {
    if (dest_) cupsFreeDests(1, dest_);
  }
  Destination(const Destination&) = delete;
  Destination& operator=(const Destination&) = delete;

  bool exists() const { return dest_ != nullptr; }
  QString option(const char* name) const {
    return QString::fromUtf8(cupsGetOption(name, dest_->num_options, dest_->options));
  }

 private:
  cups_dest_t* dest_;
};

class Options {
 public:
  ~Options() { cupsFreeOptions(count_, options_); }
  Options() = default;
  Options(const Options&) = delete;
  Options& operator=(const Options&) = delete;

  void add(const QByteArray& name, const QByteArray& value) {
    count_ = cupsAddOption(name.constData(), value.constData(), count_, &options_);
  }
  int count() const { return count_; }
  cups_option_t* get() const { return options_; }

 private:
  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

// What Qt's own printer would have asked the service for.
void add_printer_settings(const QPrinter& printer, Options& options) {
  const QPageLayout layout = printer.pageLayout();
  options.add("media", layout.pageSize().key().toUtf8());
  if (printer.copyCount() > 1) {
    options.add("copies", QByteArray::number(printer.copyCount()));
    if (printer.collateCopies()) options.add("Collate", "True");
  }
  const bool portrait = layout.orientation() == QPageLayout::Portrait;
  switch (printer.duplex()) {
    case QPrinter::DuplexNone:
      options.add("sides", "one-sided");
      break;
    case QPrinter::DuplexAuto:
      options.add("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
      break;
    case QPrinter::DuplexLongSide:
      options.add("sides", "two-sided-long-edge");
      break;
    case QPrinter::DuplexShortSide:
      options.add("sides", "two-sided-short-edge");
      break;
  }
  if (!portrait) options.add("landscape", "");
  const QStringList dialog = printer.printEngine()->property(kCupsOptions).toStringList();
  for (int i = 0; i + 1 < dialog.size(); i += 2)
    options.add(dialog[i].toUtf8(), dialog[i + 1].toUtf8());
}

}  // namespace

void submit_print_job(const QPrinter& printer, const QString& pdf_file) {
  // A queue's name may carry an instance of its settings: "queue/instance".
  const QString full_name = printer.printerName();
  const QString queue = full_name.section(QLatin1Char('/'), 0, 0);
  const QString instance = full_name.section(QLatin1Char('/'), 1);

  const Connection connection;
  if (!connection.get()) {
    not_printed(full_name, QStringLiteral("The print service does not answer."));
  }
  // A stopped queue would take the job and keep it, printing it perhaps long
  // after, perhaps twice if the user tries again: the report is not printed.
  {
    const Destination destination(connection.get(), queue.toUtf8(), instance.toUtf8());
    if (!destination.exists()) not_printed(full_name, last_cups_error());
    if (destination.option("printer-state").toInt() == kPrinterStopped)
      not_printed(full_name, QStringLiteral("The printer is stopped."));
  }
  Options options;
  add_printer_settings(printer, options);
  const int job = cupsPrintFile2(
      connection.get(), queue.toUtf8().constData(), QFile::encodeName(pdf_file).constData(),
      printer.docName().toUtf8().constData(), options.count(), options.get());
  if (job == 0) not_printed(full_name, last_cups_error());
}

}  // namespace report
