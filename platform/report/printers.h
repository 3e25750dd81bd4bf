#pragma once
// The seam to the system's printing service: which printers exist and a
// QPrinter for one of them. The real one asks CUPS; a test installs its own
// (no printer at all, or a "printer" that writes a PDF file).
#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;

namespace report {

// A printer as "Output Options" chose it, for a later print dialog to start
// from.
struct PrinterChoice {
  QString name;  // empty: the system's default printer
  int copies = 1;
  bool collate = false;
};

class Printers {
 public:
  virtual ~Printers() = default;
  // The installed printers' names, the system's default first; empty when none.
  virtual QStringList names() const = 0;
  // A printer at print resolution for one of names(); for an empty name,
  // one that can at least print to a PDF file.
  virtual std::unique_ptr<QPrinter> open(const QString& name) const = 0;
};

// The printers in force: the system's unless a test installed its own.
const Printers& printers();
// Installs `p` (nullptr restores the system's); the caller keeps ownership.
void set_printers(const Printers* p);

}  // namespace report
