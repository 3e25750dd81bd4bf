// The help memo on a 10 MB help file: the time from the read of the file to
// the first screen painted, for ordinary lines, lines of 4,000 characters and
// one single line, then what the memo does while it sits with its caret
// blinking (paints, the area they cover, and processor time per second of
// idle), and the resident memory before the case and at its peak.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include "data/help_sections.h"
#include "platform/rtl/text_reader.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/memo.h"

namespace {

constexpr std::size_t kHelpSize = 10'000'000;

// Sentences of ordinary words, as a long help text holds them, in lines of
// about `width` characters; 0 makes one line.
std::string words(std::size_t size, std::size_t width) {
  static const char* const kWords[] = {"Digite", "o",       "valor",     "unitario",
                                       "do",     "produto", "e",         "tecle",
                                       "Enter",  "para",    "confirmar."};
  std::string text;
  text.reserve(size + 100);
  std::size_t word = 0, column = 0;
  while (text.size() < size) {
    const std::string next = kWords[word++ % std::size(kWords)];
    if (width && column + next.size() > width) {
      text += "\r\n";
      column = 0;
    } else if (column) {
      text += ' ';
      ++column;
    }
    text += next;
    column += next.size();
  }
  return text;
}

std::string help_text(std::size_t width) { return words(kHelpSize, width); }

// Counts the memo's paints and the area they cover.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  qint64 pixels = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      ++paints;
      const QRect r = static_cast<QPaintEvent*>(e)->rect();
      pixels += qint64(r.width()) * r.height();
    }
    return false;
  }
};

double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

// The peak of the process's resident memory is set back to what it holds now,
// so each case shows its own.
void reset_peak_rss() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A field of the process's status in kB ("VmRSS:", "VmHWM:"), in MB.
double status_mb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size())) / 1024;
  return 0;
}

// The help as "&Ajuda" shows it, shaped as the main window's memo.
void show_help(vcl::Memo& memo, const std::string& file, int modo_ajuda) {
  std::string text = vcl::Memo::loaded_text(rtl::read_whole_file(file));
  const std::size_t insertion = cut_help_section(text, modo_ajuda);
  memo.load_text(text);
  memo.set_sel_start(static_cast<int>(vcl::Memo::loaded_text(text.substr(0, insertion)).size()));
  memo.show();
  memo.activateWindow();
  memo.setFocus();
}

// arg 0: the width of the lines, 0 for a single line; arg 1: the help value.
void BM_HelpShown(benchmark::State& state) {
  const std::string file = "bench_leiame.txt";
  {
    const std::string text = help_text(static_cast<std::size_t>(state.range(0)));
    FILE* out = std::fopen(file.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
  }
  state.counters["start_rss_MB"] = status_mb("VmRSS:");
  reset_peak_rss();
  for (auto _ : state) {
    vcl::Memo memo;
    memo.setGeometry(0, 0, 533, 359);
    memo.setFont(vcl::font(QStringLiteral("Times New Roman"), 16));
    PaintCounter counter;
    memo.viewport()->installEventFilter(&counter);
    QElapsedTimer shown;
    shown.start();
    show_help(memo, file, static_cast<int>(state.range(1)));
    while (counter.paints == 0 && shown.elapsed() < 60'000) QTest::qWait(1);
    state.SetIterationTime(shown.nsecsElapsed() / 1e9);

    // A second of the memo sitting with the focus and its caret blinking.
    counter.paints = 0;
    counter.pixels = 0;
    const double cpu = cpu_seconds();
    QTest::qWait(1000);
    state.counters["idle_cpu_ms_per_s"] = (cpu_seconds() - cpu) * 1000;
    state.counters["idle_paints_per_s"] = counter.paints;
    state.counters["idle_painted_px_per_s"] = double(counter.pixels);
  }
  state.counters["peak_rss_MB"] = status_mb("VmHWM:");
  std::remove(file.c_str());
}
BENCHMARK(BM_HelpShown)
    ->ArgNames({"line_width", "modo_ajuda"})
    ->ArgsProduct({{70, 4000, 0}, {1, 2, 4}})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
