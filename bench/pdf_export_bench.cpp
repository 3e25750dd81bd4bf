// The product listing of 20,000 and of 100,000 products saved as one PDF from
// its preview, as a user does it: "Save as PDF..." pressed in the preview and
// the file dialog answered. Beside the save's time stand the preview's (from
// the command's start to page 1 painted), the peak memory of each, the
// longest time the windows went without events during the save, and, in a
// second run, how long the save takes to end after Cancel.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include "bench/quotation.h"
#include "bench/report_run.h"
#include "reports/print_callback.h"

namespace {

// The process's peak resident memory, which Linux lets a process start again
// from what it holds now.
void restart_peak_memory() { std::ofstream("/proc/self/clear_refs") << "5"; }

double peak_memory_mb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  return 0;
}

// The longest time between two passes of the event loop while it lives, as a
// timer due every millisecond sees them.
class EventGaps {
 public:
  EventGaps() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const auto now = BenchClock::now();
      longest_ = std::max(longest_, seconds_between(last_, now));
      last_ = now;
    });
    timer_.start(1);
  }
  // Counts the stretch since the last pass too.
  double longest_ms() const {
    return 1000 * std::max(longest_, seconds_between(last_, BenchClock::now()));
  }

 private:
  QTimer timer_;
  BenchClock::time_point last_ = BenchClock::now();
  double longest_ = 0;
};

QWidget* status_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QStringLiteral("reportStatus") && w->isVisible()) return w;
  return nullptr;
}

struct SaveFigures {
  RunTimes run;
  double preview_peak_mb = 0;
  double save_s = 0;
  double save_peak_mb = 0;
  double longest_gap_ms = 0;
  double cancel_ms = -1;  // from Cancel pressed to the save's end; -1 when not pressed
  bool file_left = false;
  double file_mb = 0;
};

// The listing's run with its preview, in which "Save as PDF..." is pressed;
// with `cancel_after_s` the status window's Cancel is pressed that long into
// the save.
SaveFigures save_listing(dad_state& quotation, double cancel_after_s = -1) {
  SaveFigures figures;
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("listagem.pdf"));
  quotation.tipo_relatorio = "L";
  report::ReportSystem system;
  system.SystemPreview.FormState = report::wsMaximized;
  system.DefaultDest = report::rdPreview;
  system.SystemPrinter.Units = report::unCM;
  system.SystemPrinter.Orientation = report::poPortrait;
  restart_peak_memory();
  figures.run = run_report(
      system, [&](report::Report& sender) { RvSystem1Print(system, sender, quotation, kCaptions); },
      [&](report::PreviewDialog& preview) {
        figures.preview_peak_mb = peak_memory_mb();
        restart_peak_memory();
        BenchClock::time_point cancelled_at{};
        QTimer cancel;  // gone with the save, whether it fired or not
        cancel.setSingleShot(true);
        QObject::connect(&cancel, &QTimer::timeout, [&] {
          if (QWidget* status = status_window()) {
            cancelled_at = BenchClock::now();
            status->findChild<QAbstractButton*>(QStringLiteral("statusCancel"))->click();
          }
        });
        if (cancel_after_s >= 0) cancel.start(static_cast<int>(1000 * cancel_after_s));
        EventGaps gaps;
        const auto started = BenchClock::now();
        preview.findChild<QAbstractButton*>(QStringLiteral("savePdf"))->click();
        const auto ended = BenchClock::now();
        figures.longest_gap_ms = gaps.longest_ms();
        figures.save_s = seconds_between(started, ended);
        figures.save_peak_mb = peak_memory_mb();
        if (cancelled_at != BenchClock::time_point{})
          figures.cancel_ms = 1000 * seconds_between(cancelled_at, ended);
      },
      [&](QDialog& dialog) {
        if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) files->selectFile(file);
        return int(QDialog::Accepted);
      });
  figures.file_left = QFileInfo::exists(file);
  figures.file_mb = static_cast<double>(QFileInfo(file).size()) / (1 << 20);
  return figures;
}

void BM_SaveListingAsPdf(benchmark::State& state) {
  dad_state quotation = make_quotation(static_cast<int>(state.range(0)));
  SaveFigures figures;
  for (auto _ : state) {
    figures = save_listing(quotation);
    if (!figures.run.page_drawn || !figures.file_left) {
      state.SkipWithError("the preview did not paint page 1 or the save wrote no file");
      return;
    }
    state.SetIterationTime(figures.save_s);
  }
  state.counters["pages"] = figures.run.pages;
  state.counters["preview_s"] = seconds_between(figures.run.started, figures.run.page_painted);
  state.counters["preview_peak_MB"] = figures.preview_peak_mb;
  state.counters["save_peak_MB"] = figures.save_peak_mb;
  state.counters["save_over_preview_pct"] =
      100 * (figures.save_peak_mb / figures.preview_peak_mb - 1);
  state.counters["longest_gap_ms"] = figures.longest_gap_ms;
  state.counters["pdf_MB"] = figures.file_mb;
}
BENCHMARK(BM_SaveListingAsPdf)
    ->Arg(20'000)
    ->Arg(100'000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

// Cancel one second into the save: the time until the save has ended and the
// windows take input again; no file may be left.
void BM_CancelListingSave(benchmark::State& state) {
  dad_state quotation = make_quotation(static_cast<int>(state.range(0)));
  SaveFigures figures;
  for (auto _ : state) {
    figures = save_listing(quotation, 1.0);
    if (figures.cancel_ms < 0 || figures.file_left) {
      state.SkipWithError("no status window took Cancel, or the cancelled save left a file");
      return;
    }
    state.SetIterationTime(figures.cancel_ms / 1000);
  }
  state.counters["saved_before_cancel_s"] = figures.save_s - figures.cancel_ms / 1000;
  state.counters["longest_gap_ms"] = figures.longest_gap_ms;
}
BENCHMARK(BM_CancelListingSave)
    ->Arg(100'000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
