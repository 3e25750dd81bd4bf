#pragma once
// The report engine: one component with the settings a run needs, and its run
// sequence. Architecture, one file each:
//   document.h       the record of pages as text runs (what every output renders)
//   report.h         the drawing operations the print callback uses
//   font_metrics.h   fonts at print resolution, "Arial" as Liberation Sans
//   render.h         one render function for preview, printer and PDF file
//   output_options_dialog.h, status_window.h, preview_dialog.h   the windows
//   printers.h       the seam to the system's printing service
//
// RunReport, in this order:
//  1. "Output Options" (TitleSetup) runs modally through vcl::modals().exec:
//     destination printer or preview (DefaultDest preselected), copies,
//     collation, duplex, the printer's own setup. Anything but
//     QDialog::Accepted (vcl::mrOk, the same value) ends the run at once and
//     silently. The printer destination is disabled when no printer is
//     installed; a printer chosen anyway is refused with an error box and the
//     dialog runs again.
//  2. Page 1 is begun, the non-modal "Report Status" (TitleStatus) shows
//     StatusFormat with %p the current page number, and OnPrint is called once.
//     Meanwhile the other windows take no input (mouse, keys, shortcuts,
//     closing), while events reach the status window at the drawing
//     operations. After its Cancel, the next drawing operation throws
//     rtl::EAbort, which leaves RunReport: no preview, no printing, no message.
//  3. Preview: the modal "Report Preview" (TitlePreview) through
//     vcl::modals().exec, maximised when FormState is wsMaximized, at
//     ZoomFactor; RunReport returns when it is closed. Printer: the pages go to
//     the chosen printer and RunReport returns.
//
// Object names, for tests that answer the dialogs with a script:
//   "outputOptions" (OutputOptionsDialog): QRadioButton "destPrinter",
//     "destPreview"; QLabel "printerName"; QPushButton "printerSetup" (runs a
//     QPrintDialog "printerSetupDialog"); QSpinBox "copies"; QCheckBox
//     "collate", "duplex".
//   "reportStatus" (a top-level QWidget): QLabel "statusText", QPushButton
//     "statusCancel".
//   "reportPreview" (PreviewDialog, which also gives its document()):
//     QToolButton "firstPage", "previousPage", "nextPage", "lastPage";
//     QSpinBox "pageNumber"; QLabel "pageCount"; QSpinBox "zoom" (percent);
//     QLabel "pageView" (the page on view); QPushButton "printReport" (runs a
//     QPrintDialog "printDialog"), "savePdf" (runs a QFileDialog
//     "savePdfDialog"), "closePreview".
#include <QFlags>
#include <QString>
#include <functional>
#include <memory>

#include "platform/report/document.h"
#include "platform/report/report.h"

class QWidget;

namespace report {

enum ReportDest { rdPreview, rdPrinter };
enum ReportUnits { unCM };
enum WindowState { wsNormal, wsMaximized };

// What "Output Options" offers; there is no file destination.
enum SystemSetup {
  ssAllowCopies = 0x01,
  ssAllowCollate = 0x02,
  ssAllowDuplex = 0x04,
  ssAllowDestPreview = 0x08,
  ssAllowDestPrinter = 0x10,
  ssAllowPrinterSetup = 0x20,
};
Q_DECLARE_FLAGS(SetupFlags, SystemSetup)

// The preview is always modal: a run returns only when it is closed.
enum SystemOption {
  soShowStatus = 0x01,
  soAllowPrintFromPreview = 0x02,
};
Q_DECLARE_FLAGS(OptionFlags, SystemOption)

struct FilerSettings {
  QString StatusFormat = QStringLiteral("Generating page %p");
};

// Positions are measured from the sheet's edges; the engine keeps no margin.
struct PrinterSettings {
  QString Title = QStringLiteral("ReportPrinter Report");
  ReportUnits Units = unCM;
  double UnitsFactor = 2.54;  // report units in one inch
  double ScaleX = 100;        // percent
  double ScaleY = 100;
  PageOrientation Orientation = poPortrait;
};

struct PreviewSettings {
  double ZoomFactor = 100;  // percent, the zoom the preview opens at
  WindowState FormState = wsNormal;
};

class ReportSystem {
 public:
  // `owner` parents the engine's windows (the main window); it may be null.
  explicit ReportSystem(QWidget* owner = nullptr);
  ~ReportSystem();
  ReportSystem(const ReportSystem&) = delete;
  ReportSystem& operator=(const ReportSystem&) = delete;

  QString TitleSetup = QStringLiteral("Output Options");
  QString TitleStatus = QStringLiteral("Report Status");
  QString TitlePreview = QStringLiteral("Report Preview");
  SetupFlags SystemSetups = {ssAllowCopies, ssAllowCollate, ssAllowDuplex, ssAllowDestPreview,
                               ssAllowDestPrinter, ssAllowPrinterSetup};
  OptionFlags SystemOptions = {soShowStatus, soAllowPrintFromPreview};
  ReportDest DefaultDest = rdPreview;
  FilerSettings SystemFiler;
  PrinterSettings SystemPrinter;
  PreviewSettings SystemPreview;
  // The print callback: draws every page on the report it receives.
  std::function<void(Report& sender)> OnPrint;

  // The run sequence above. Exceptions from OnPrint (rtl::EAbort after Cancel
  // included) leave it after the engine's windows are gone and input restored.
  void RunReport();

  // The report being generated; only while OnPrint runs (std::logic_error otherwise).
  Report& BaseReport();

 private:
  QWidget* owner_;
  Report* generating_ = nullptr;
};

}  // namespace report

Q_DECLARE_OPERATORS_FOR_FLAGS(report::SetupFlags)
Q_DECLARE_OPERATORS_FOR_FLAGS(report::OptionFlags)
