#pragma once
// The report engine: one component with the settings a run needs, and its run
// sequence. Architecture, one file each:
//   settings.h       the component's settings and their values
//   document.h       the record of pages as text runs (what every output renders)
//   report.h         the drawing operations the print callback uses
//   font_metrics.h   fonts at print resolution, "Arial" as Liberation Sans
//   render.h         one render function for preview, printer and PDF file
//   output_options_dialog.h, status_window.h, preview_dialog.h   the windows
//   printers.h       the seam to the system's printing service
//   print_job.h      a print job handed to the printing service, and its answer
//
// RunReport, in this order:
//  1. "Output Options" (TitleSetup) runs modally through vcl::modals().exec:
//     destination printer or preview (DefaultDest preselected), copies,
//     collation, duplex, the printer's own setup, and the preview's: its zoom
//     and its maximised window, shown as SystemPreview has them and taken for
//     this run only (SystemPreview itself is left as it is). Anything but
//     QDialog::Accepted (vcl::mrOk, the same value) ends the run at once and
//     silently. With no printer installed the printer destination is disabled,
//     "No printer is installed" shows beside it and the preview is preselected
//     (and taken even if a script checks the printer).
//  2. Page 1 is begun, the non-modal "Report Status" (TitleStatus), centred
//     over the owner, shows StatusFormat with %p the current page number, and
//     OnPrint is called once.
//     Meanwhile the other windows take no input (mouse, keys, shortcuts,
//     closing), while events reach the status window at the drawing
//     operations. After its Cancel, the next drawing operation throws
//     rtl::EAbort, which leaves RunReport: no preview, no printing, no message.
//  3. Preview: the modal "Report Preview" (TitlePreview) through
//     vcl::modals().exec, with the preview's setup of step 1; its print dialog starts from the
//     printer, copies and collation chosen in "Output Options". RunReport returns when it is
//     closed. Printer: the pages go to the chosen printer and RunReport returns.
//     The status window of step 2 shows again, page by page, while the pages go
//     to the printer and while the preview prints or saves them as PDF; its
//     Cancel ends that output at the next page as in step 2 (a PDF file, also
//     one printed to, is then not written and an earlier one stays whole).
//
// Object names, for tests that answer the dialogs with a script:
//   "outputOptions" (OutputOptionsDialog): QRadioButton "destPrinter",
//     "destPreview"; QLabel "printerName"; QPushButton "printerSetup" (runs a
//     QPrintDialog "printerSetupDialog"); QSpinBox "previewZoom" (percent);
//     QCheckBox "previewMaximized"; QSpinBox "copies"; QCheckBox "collate",
//     "duplex"; QPushButton "ok", "cancel".
//   "reportStatus" (a non-modal QDialog): QLabel "statusText", QPushButton
//     "statusCancel".
//   "reportPreview" (PreviewDialog, which also gives its document()):
//     QPushButton "firstPage", "previousPage", "nextPage", "lastPage";
//     QSpinBox "pageNumber"; QLabel "pageCount"; QSpinBox "zoom" (percent);
//     QScrollArea "pageScroll" holding PageView "pageView" (the page on view);
//     QPushButton "printReport" (runs a QPrintDialog "printDialog"), "savePdf"
//     (runs a QFileDialog "savePdfDialog"), "closePreview".
//   In every engine window Enter in a number box applies it and presses no
//   button; the preview and the status window have no default button.
#include <QString>
#include <functional>

#include "platform/report/report.h"
#include "platform/report/settings.h"
#include "platform/report/status_run.h"

class QWidget;

namespace report {

class ReportSystem {
 public:
  using Clock = report::Clock;

  // `owner` parents the engine's windows (the main window); it may be null.
  explicit ReportSystem(QWidget* owner = nullptr, Clock clock = rtl::coarse_milliseconds);
  ReportSystem(const ReportSystem&) = delete;
  ReportSystem& operator=(const ReportSystem&) = delete;

  QString TitleSetup = QStringLiteral("Output Options");
  QString TitleStatus = StatusSetup().title;
  QString TitlePreview = QStringLiteral("Report Preview");
  SetupFlags SystemSetups = {ssAllowCopies,      ssAllowCollate,     ssAllowDuplex,
                             ssAllowDestPreview, ssAllowDestPrinter, ssAllowPrinterSetup,
                             ssAllowPreviewSetup};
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
  // Step 2: page 1, the status window, the input guard and the callback.
  void generate(Document& document);
  // The status window as the settings show it, for every stretch of the run.
  StatusSetup status_setup() const;

  QWidget* owner_;
  Clock clock_;
  Report* generating_ = nullptr;
};

}  // namespace report
