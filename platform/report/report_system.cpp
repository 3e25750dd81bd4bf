/*
 * Takes a report from its settings to its output. RunReport copies the settings into a local
 * Document, lets the setup dialog choose the destination, and has generate() record the pages
 * through OnPrint. Output, to the printer or the preview, starts only once that returns, so an
 * exception from the callback leaves nothing half printed.
 */
#include "platform/report/report_system.h"

#include <QDialog>
#include <stdexcept>
#include <utility>

#include "platform/report/output_options_dialog.h"
#include "platform/report/preview_dialog.h"
#include "platform/report/render.h"
#include "platform/report/status_run.h"
#include "platform/vcl/modals.h"

namespace report {
namespace {

// Clears the component's current report when generation ends, however it ends.
class Generating {
 public:
  Generating(Report*& slot, Report& report) : slot_(slot) { slot_ = &report; }
  ~Generating() { slot_ = nullptr; }
  Generating(const Generating&) = delete;
  Generating& operator=(const Generating&) = delete;

 private:
  // Refers to the component's own pointer, so the destructor resets that pointer and not a copy.
  Report*& slot_;
};

}  // namespace

ReportSystem::ReportSystem(QWidget* owner, Clock clock) : owner_(owner), clock_(std::move(clock)) {}

void ReportSystem::RunReport() {
  Document document;
  document.title = SystemPrinter.Title;
  document.orientation = SystemPrinter.Orientation;
  document.units_factor = SystemPrinter.UnitsFactor;
  document.scale_x = SystemPrinter.ScaleX;
  document.scale_y = SystemPrinter.ScaleY;

  OutputOptionsDialog setup(TitleSetup, SystemSetups, DefaultDest, document, SystemPreview, owner_);
  if (vcl::modals().exec(setup) != QDialog::Accepted) return;

  generate(document);

  if (setup.destination() == rdPrinter) {
    // Page indexes count from 0 here: three pages give 2. Report's constructor adds the first
    // page, so this is never negative.
    const int last = static_cast<int>(document.pages.size()) - 1;
    StatusRun status(status_setup(), owner_);
    print_document(*setup.printer(), document, 0, last, setup.copies(), setup.collate(),
                   [&](int place) { status.step(place); });
    return;
  }
  // The preview's setup in "Output Options" holds for this run only.
  const PreviewSettings chosen = setup.preview_setup();
  PreviewDialog preview(std::move(document), chosen.ZoomFactor,
                        SystemOptions.testFlag(soAllowPrintFromPreview), setup.printer_choice(),
                        owner_);
  preview.setWindowTitle(TitlePreview);
  preview.set_status(status_setup());
  if (chosen.FormState == wsMaximized) preview.setWindowState(Qt::WindowMaximized);
  vcl::modals().exec(preview);
}

void ReportSystem::generate(Document& document) {
  // The locals go in reverse order: generating_ is cleared first, then the report goes, then the
  // status window its callback refers to.
  StatusRun status(status_setup(), owner_);
  Report report(document, [&](int page) { status.step(page); });
  Generating current(generating_, report);
  // With no callback set, the document keeps its single blank page and the run goes on to output.
  if (OnPrint) OnPrint(report);
}

StatusSetup ReportSystem::status_setup() const {
  return StatusSetup{SystemOptions.testFlag(soShowStatus), TitleStatus, SystemFiler.StatusFormat,
                     clock_};
}

Report& ReportSystem::BaseReport() {
  if (!generating_) throw std::logic_error("No report is being generated");
  return *generating_;
}

}  // namespace report
