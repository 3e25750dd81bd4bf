#pragma once
// One report run as the main window's commands start it, timed at the points
// a person waits for: the print callback's start and end, and the preview
// painted with page 1. No printer is installed, "Output Options" is answered
// with its preselected destination (the preview), and the preview is shown,
// painted once and closed in place of its modal loop.
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

#include "platform/report/page_view.h"
#include "platform/report/preview_dialog.h"
#include "platform/report/report_system.h"
#include "tests/report/test_printers.h"
#include "tests/support/scripted_modals.h"

using BenchClock = std::chrono::steady_clock;

inline double seconds_between(BenchClock::time_point from, BenchClock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

struct RunTimes {
  BenchClock::time_point started, print_begun, print_ended, page_painted;
  int pages = 0;
  bool page_drawn = false;  // the page on view was painted and shows ink
};

// Counts the paint events of the page on view; a filter sees each before it
// is delivered, so the paint has run once processEvents returns.
class PaintCounter final : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

inline bool has_ink(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
  return false;
}

// Runs `system`, whose OnPrint `draw` replaces, and gives the moments the run
// reached. `in_preview`, when given, has the preview once page 1 is painted,
// as a user would; the dialogs it opens are answered by `answer` (OK when
// none is given).
inline RunTimes run_report(report::ReportSystem& system,
                           const std::function<void(report::Report&)>& draw,
                           const std::function<void(report::PreviewDialog&)>& in_preview = {},
                           const std::function<int(QDialog&)>& answer = {}) {
  RunTimes times;
  NoPrinters none;
  ScriptedModals modals;
  modals.on_dialog = [&](QDialog& dialog) {
    auto* preview = dynamic_cast<report::PreviewDialog*>(&dialog);
    if (!preview) return answer ? answer(dialog) : int(QDialog::Accepted);
    auto* view = preview->findChild<report::PageView*>(QStringLiteral("pageView"));
    PaintCounter counter;
    view->installEventFilter(&counter);
    // As the modal loop would: the window shown, then events until the page
    // on view has been painted into the window's backing store.
    preview->show();
    const auto deadline = BenchClock::now() + std::chrono::seconds(5);
    while (counter.paints == 0 && BenchClock::now() < deadline) QCoreApplication::processEvents();
    times.page_painted = BenchClock::now();
    view->removeEventFilter(&counter);
    times.pages = static_cast<int>(preview->document().pages.size());
    times.page_drawn = counter.paints > 0 && has_ink(view->grab().toImage());
    if (in_preview) in_preview(*preview);
    return int(QDialog::Accepted);
  };
  system.OnPrint = [&](report::Report& sender) {
    times.print_begun = BenchClock::now();
    draw(sender);
    times.print_ended = BenchClock::now();
  };
  times.started = BenchClock::now();
  system.RunReport();
  return times;
}
