#pragma once
// Stand-ins for the system's printing service, installed for the life of the
// object: a machine with no printer, and one "printer" that writes a PDF file.
#include <QPrinter>
#include <QString>
#include <memory>
#include <vector>

#include "platform/report/printers.h"

class InstalledPrinters : public report::Printers {
 public:
  InstalledPrinters() { report::set_printers(this); }
  ~InstalledPrinters() override { report::set_printers(nullptr); }
  InstalledPrinters(const InstalledPrinters&) = delete;
  InstalledPrinters& operator=(const InstalledPrinters&) = delete;

 protected:
  static std::unique_ptr<QPrinter> pdf_printer(const QString& file) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    return printer;
  }
};

// Qt's own default then is a PDF printer with no file chosen yet.
class NoPrinters final : public InstalledPrinters {
 public:
  QStringList names() const override { return {}; }
  std::unique_ptr<QPrinter> open(const QString&) const override { return pdf_printer({}); }
};

// Two "printers" that write the same PDF file; each open is recorded by name.
class TwoPrinters final : public InstalledPrinters {
 public:
  explicit TwoPrinters(QString file) : file_(std::move(file)) {}
  QStringList names() const override {
    return {QStringLiteral("Office printer"), QStringLiteral("Hall printer")};
  }
  std::unique_ptr<QPrinter> open(const QString& name) const override {
    opened.push_back(name);
    return pdf_printer(file_);
  }

  mutable std::vector<QString> opened;

 private:
  QString file_;
};

class FilePrinter final : public InstalledPrinters {
 public:
  explicit FilePrinter(QString file) : file_(std::move(file)) {}
  QStringList names() const override { return {QStringLiteral("Office printer")}; }
  std::unique_ptr<QPrinter> open(const QString&) const override { return pdf_printer(file_); }

 private:
  QString file_;
};
