#include "platform/report/report_system.h"

#include <QCoreApplication>
#include <QDialog>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/report/output_options_dialog.h"
#include "platform/report/preview_dialog.h"
#include "platform/report/render.h"
#include "platform/report/status_window.h"
#include "platform/rtl/errors.h"
#include "platform/vcl/modals.h"

namespace report {
namespace {

// How often generation lets events through: often enough for the status
// window to repaint and take Cancel, rarely enough to cost nothing. The clock
// is read at every drawing operation, so it is the cheap one: the precise
// clock took a quarter of the recording time.
constexpr std::int64_t kEventIntervalMs = 40;

// Clears the component's current report when generation ends, however it ends.
class Generating {
 public:
  Generating(Report*& slot, Report& report) : slot_(slot) { slot_ = &report; }
  ~Generating() { slot_ = nullptr; }
  Generating(const Generating&) = delete;
  Generating& operator=(const Generating&) = delete;

 private:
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
    const int last = static_cast<int>(document.pages.size()) - 1;
    print_document(*setup.printer(), document, 0, last, setup.copies(), setup.collate());
    return;
  }
  // The preview's setup in "Output Options" holds for this run only.
  const PreviewSettings chosen = setup.preview_setup();
  PreviewDialog preview(std::move(document), chosen.ZoomFactor,
                        SystemOptions.testFlag(soAllowPrintFromPreview), setup.printer_choice(),
                        owner_);
  preview.setWindowTitle(TitlePreview);
  if (chosen.FormState == wsMaximized) preview.setWindowState(Qt::WindowMaximized);
  vcl::modals().exec(preview);
}

void ReportSystem::generate(Document& document) {
  std::unique_ptr<StatusWindow> status;
  if (SystemOptions.testFlag(soShowStatus)) {
    status = std::make_unique<StatusWindow>(TitleStatus, SystemFiler.StatusFormat, owner_);
    status->show();
  }
  InputGuard guard(status.get());
  std::int64_t events_passed_at = 0;
  auto let_events_through = [&](int page) {
    status->show_page(page);
    QCoreApplication::processEvents();
    events_passed_at = clock_();
  };
  if (status) let_events_through(1);

  Report report(document, [&](int page) {
    if (!status) return;
    if (!status->cancelled() && clock_() - events_passed_at >= kEventIntervalMs)
      let_events_through(page);
    if (status->cancelled()) throw rtl::EAbort();
  });
  Generating current(generating_, report);
  if (OnPrint) OnPrint(report);
}

Report& ReportSystem::BaseReport() {
  if (!generating_) throw std::logic_error("No report is being generated");
  return *generating_;
}

}  // namespace report
