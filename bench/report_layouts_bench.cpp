// The product listing ("L") and the price check ("C") of a quotation of
// 20,000 products with 100,000 description lines, each run as its command
// runs it through the report engine: the pages recorded by the print
// callback (with the status window and its event passing), the preview's
// first page on screen once the last page is recorded and counted from the
// command's start, and one page rendered to PDF.
#include <benchmark/benchmark.h>

#include "bench/quotation.h"
#include "bench/report_run.h"
#include "platform/report/render.h"
#include "reports/print_callback.h"

namespace {

constexpr int kProducts = 20'000;

dad_state& quotation() {
  static dad_state state = make_quotation(kProducts);
  return state;
}

struct ReportKind {
  const char* tipo_relatorio;
  report::PageOrientation orientation;
};
const ReportKind kListing{"L", report::poPortrait};
const ReportKind kPriceCheck{"C", report::poLandScape};

// The settings the command makes before its run, and the run itself.
RunTimes run(const ReportKind& kind,
             const std::function<void(report::PreviewDialog&)>& in_preview = {}) {
  dad_state& state = quotation();
  state.tipo_relatorio = kind.tipo_relatorio;
  report::ReportSystem system;
  system.SystemPreview.FormState = report::wsMaximized;
  system.DefaultDest = report::rdPreview;
  system.SystemPrinter.Units = report::unCM;
  system.SystemPrinter.Orientation = kind.orientation;
  return run_report(
      system, [&](report::Report& sender) { RvSystem1Print(system, sender, state, kCaptions); },
      in_preview);
}

bool checked(benchmark::State& state, const RunTimes& times) {
  if (times.page_drawn) return true;
  state.SkipWithError("the preview did not paint page 1");
  return false;
}

void BM_RecordPages(benchmark::State& state, ReportKind kind) {
  int pages = 0;
  for (auto _ : state) {
    const RunTimes times = run(kind);
    if (!checked(state, times)) return;
    pages = times.pages;
    state.SetIterationTime(seconds_between(times.print_begun, times.print_ended));
  }
  state.counters["pages"] = pages;
  state.counters["pages_per_s"] =
      benchmark::Counter(static_cast<double>(pages) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_RecordPages, listing, kListing)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RecordPages, price_check, kPriceCheck)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// From the last page recorded to the preview painted with page 1; the counter
// from_command_ms counts from RunReport's call, "Output Options" included.
// Twenty runs: each records the whole report for a few milliseconds measured.
void BM_PreviewFirstPage(benchmark::State& state, ReportKind kind) {
  double from_command = 0;
  for (auto _ : state) {
    const RunTimes times = run(kind);
    if (!checked(state, times)) return;
    from_command += seconds_between(times.started, times.page_painted);
    state.SetIterationTime(seconds_between(times.print_ended, times.page_painted));
  }
  state.counters["from_command_ms"] = 1000 * from_command / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(BM_PreviewFirstPage, listing, kListing)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewFirstPage, price_check, kPriceCheck)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_RenderPageToPdf(benchmark::State& state, ReportKind kind) {
  report::Document document;
  if (!checked(state, run(kind, [&](report::PreviewDialog& p) { document = p.document(); })))
    return;
  for (auto _ : state) benchmark::DoNotOptimize(report::pdf_bytes(document, {0}));
  state.counters["runs"] = static_cast<double>(document.pages.at(0).runs.size());
}
BENCHMARK_CAPTURE(BM_RenderPageToPdf, listing, kListing)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderPageToPdf, price_check, kPriceCheck)->Unit(benchmark::kMillisecond);

}  // namespace
