#pragma once
// A stretch of the engine's work under its "Report Status" window: generating
// the pages, writing them to a PDF file or sending them to a printer. While it
// lives the other windows take no input; at each step the status window shows
// the page and, every so often, events pass so that it repaints and takes
// Cancel, after which the next step ends the work with rtl::EAbort.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/report/settings.h"
#include "platform/report/status_window.h"
#include "platform/rtl/coarse_clock.h"

class QWidget;

namespace report {

// Milliseconds that never go back; the steps read them to let events through
// every so often.
using Clock = std::function<std::int64_t()>;

// How the component shows its status window, for every stretch of work.
struct StatusSetup {
  bool shown = true;  // without it no window takes input and nothing cancels
  QString title = QStringLiteral("Report Status");
  QString format = FilerSettings().StatusFormat;
  Clock clock = rtl::coarse_milliseconds;
};

class StatusRun {
 public:
  // Shows the status window centred over `owner` at page 1.
  StatusRun(const StatusSetup& setup, QWidget* owner);
  StatusRun(const StatusRun&) = delete;
  StatusRun& operator=(const StatusRun&) = delete;

  // One step of the work on this page (1-based); throws rtl::EAbort once
  // Cancel was taken.
  void step(int page);

 private:
  void let_events_through(int page);

  Clock clock_;
  std::unique_ptr<StatusWindow> window_;
  InputGuard guard_;
  std::int64_t events_passed_at_ = 0;
};

}  // namespace report
