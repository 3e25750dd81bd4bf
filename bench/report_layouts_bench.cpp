// The report engine on a listing of 20,000 products with 100,000 specification
// lines: recording its pages through the drawing operations (as the print
// callback's text routine calls them: size, face, a measurement for centred
// texts, position, text), the whole run up to the preview with the status
// window and its event passing, putting the preview's first page on screen,
// and rendering one page to PDF.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include <QString>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/report/preview_dialog.h"
#include "platform/report/printers.h"
#include "platform/report/render.h"
#include "platform/report/report_system.h"
#include "platform/vcl/modals.h"

namespace {

constexpr int kProducts = 20'000;
constexpr int kLinesPerProduct = 5;
constexpr double kFirstLine = 5.0;
constexpr double kLastLine = 27.0;
constexpr double kLineStep = 0.7;

void ensure_application() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tamirel_bench";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
}

struct Listing {
  std::vector<QString> codes, names, quantities, lines;
};

const Listing& listing() {
  static const Listing data = [] {
    Listing l;
    for (int p = 0; p < kProducts; ++p) {
      l.codes.push_back(QString::number(100000 + p));
      l.names.push_back(QStringLiteral("PRODUTO DE LIMPEZA NUMERO %1").arg(p, 5, 10, QChar('0')));
      l.quantities.push_back(QStringLiteral("1.250,00"));
      for (int d = 0; d < kLinesPerProduct; ++d)
        l.lines.push_back(
            QStringLiteral("Especificação %1 do produto, embalagem e validade %2").arg(d).arg(p));
    }
    return l;
  }();
  return data;
}

// As the program's text routine: a negative or zero X centres the text.
void print(report::Report& r, const QString& text, double y, double x, int points) {
  r.SetFontPoints(points);
  r.SetFontFace(QStringLiteral("Arial"));
  if (x < 0) x = (21 - r.MeasureText(text)) / 2;
  r.SetPrintPosition(x, y);
  r.PrintText(text);
}

void header(report::Report& r, int page) {
  print(r, QStringLiteral("PREFEITURA MUNICIPAL DE SANTA ISABEL"), 1.5, -1, 12);
  print(r, QStringLiteral("Processo 0042/2024 - Pregão"), 2.2, -1, 10);
  print(r, QStringLiteral("Listagem de produtos"), 2.9, -1, 10);
  print(r, QStringLiteral("Código"), 4.0, 1, 8);
  print(r, QStringLiteral("Produto"), 4.0, 3, 8);
  print(r, QStringLiteral("Quantidade"), 4.0, 17, 8);
  print(r, QStringLiteral("página %1").arg(page, 3), 28.5, 18, 8);
}

// Draws the listing and returns its page count.
int draw_listing(report::Report& r) {
  const Listing& l = listing();
  int page = 1;
  double y = kFirstLine;
  header(r, page);
  auto next_line = [&] {
    y += kLineStep;
    if (y > kLastLine) {
      r.StartNewPage();
      header(r, ++page);
      y = kFirstLine;
    }
  };
  for (int p = 0; p < kProducts; ++p) {
    print(r, l.codes[p], y, 1, 8);
    print(r, l.names[p], y, 3, 8);
    print(r, l.quantities[p], y, 17, 8);
    next_line();
    for (int d = 0; d < kLinesPerProduct; ++d) {
      print(r, l.lines[p * kLinesPerProduct + d], y, 3, 7);
      next_line();
    }
  }
  return page;
}

const report::Document& recorded_listing() {
  static const report::Document document = [] {
    report::Document d;
    report::Report r(d, [](int) {});
    draw_listing(r);
    return d;
  }();
  return document;
}

void page_counters(benchmark::State& state, std::size_t pages) {
  std::size_t runs = 0;
  for (const report::Page& p : recorded_listing().pages) runs += p.runs.size();
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["runs_per_page"] = static_cast<double>(runs) / static_cast<double>(pages);
  state.counters["pages_per_s"] =
      benchmark::Counter(static_cast<double>(pages) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}

void BM_RecordListing(benchmark::State& state) {
  ensure_application();
  listing();
  std::size_t pages = 0;
  for (auto _ : state) {
    report::Document document;
    report::Report r(document, [](int) {});
    draw_listing(r);
    pages = document.pages.size();
    benchmark::DoNotOptimize(document.pages.data());
  }
  page_counters(state, pages);
}
BENCHMARK(BM_RecordListing)->Unit(benchmark::kMillisecond);

// "Output Options" answered with OK (preview), the preview closed at once.
class AcceptEverything final : public vcl::Modals {
 public:
  int message(const vcl::MessageRequest&) override { return vcl::mrOk; }
  int exec(QDialog&) override { return QDialog::Accepted; }
};

class NoPrinters final : public report::Printers {
 public:
  QStringList names() const override { return {}; }
  std::unique_ptr<QPrinter> open(const QString&) const override {
    return std::make_unique<QPrinter>();
  }
};

void BM_RunListingToPreview(benchmark::State& state) {
  ensure_application();
  listing();
  AcceptEverything modals;
  NoPrinters none;
  vcl::set_modals(&modals);
  report::set_printers(&none);
  report::ReportSystem system;
  int pages = 0;
  system.OnPrint = [&](report::Report& r) { pages = draw_listing(r); };
  for (auto _ : state) system.RunReport();
  vcl::set_modals(nullptr);
  report::set_printers(nullptr);
  page_counters(state, static_cast<std::size_t>(pages));
}
BENCHMARK(BM_RunListingToPreview)->Unit(benchmark::kMillisecond);

// From the recorded pages to the maximised preview painted with page 1.
void BM_PreviewFirstPage(benchmark::State& state) {
  ensure_application();
  for (auto _ : state) {
    report::Document copy = recorded_listing();
    const auto start = std::chrono::steady_clock::now();
    report::PreviewDialog preview(std::move(copy), 100, true);
    preview.setWindowState(Qt::WindowMaximized);
    preview.show();
    preview.repaint();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}
BENCHMARK(BM_PreviewFirstPage)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RenderPageToPdf(benchmark::State& state) {
  ensure_application();
  const report::Document& document = recorded_listing();
  for (auto _ : state) benchmark::DoNotOptimize(report::pdf_bytes(document, {1}));
  state.counters["runs"] = static_cast<double>(document.pages[1].runs.size());
}
BENCHMARK(BM_RenderPageToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
