// The help memo on a 10 MB help file: the time from the read of the file to
// the first screen painted, for ordinary lines and for one single line, then
// what the memo does while it sits with its caret blinking (paints, and
// processor time per second of idle), and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <ctime>
#include <string>

#include "data/help_sections.h"
#include "platform/rtl/text_reader.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/memo.h"

namespace {

constexpr std::size_t kHelpSize = 10'000'000;

// Sentences of ordinary words, as a long help text holds them.
std::string words(std::size_t size, const char* line_end) {
  static const char* const kWords[] = {"Digite", "o",       "valor",     "unitario",
                                       "do",     "produto", "e",         "tecle",
                                       "Enter",  "para",    "confirmar."};
  std::string text;
  text.reserve(size + 100);
  std::size_t word = 0, column = 0;
  while (text.size() < size) {
    const std::string next = kWords[word++ % std::size(kWords)];
    if (line_end && column + next.size() > 70) {
      text += line_end;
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

const std::string& help_text(bool one_line) {
  static const std::string lines = words(kHelpSize, "\r\n");
  static const std::string line = words(kHelpSize, nullptr);
  return one_line ? line : lines;
}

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

double peak_rss_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

// The help as "&Ajuda" shows it, shaped as the main window's memo.
void show_help(vcl::Memo& memo, const std::string& file, int modo_ajuda) {
  std::string text = vcl::Memo::loadedText(rtl::read_whole_file(file));
  const std::size_t insertion = cut_help_section(text, modo_ajuda);
  memo.loadText(text);
  memo.setSelStart(static_cast<int>(insertion));
  memo.show();
  memo.activateWindow();
  memo.setFocus();
}

// arg 0: ordinary lines, 1: a single line; arg 1: the help value.
void BM_HelpShown(benchmark::State& state) {
  const bool one_line = state.range(0) != 0;
  const std::string file = "bench_leiame.txt";
  {
    FILE* out = std::fopen(file.c_str(), "wb");
    std::fwrite(help_text(one_line).data(), 1, help_text(one_line).size(), out);
    std::fclose(out);
  }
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
  state.counters["peak_rss_MB"] = peak_rss_mb();
  std::remove(file.c_str());
}
BENCHMARK(BM_HelpShown)
    ->ArgNames({"one_line", "modo_ajuda"})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({0, 4})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({1, 4})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
