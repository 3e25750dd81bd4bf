#include "platform/report/status_run.h"

#include <QCoreApplication>

#include "platform/rtl/errors.h"

namespace report {
namespace {

// How often the work lets events through: often enough for the status window
// to repaint and take Cancel, rarely enough to cost nothing. The clock is read
// at every step (every drawing operation while generating), so it is the
// cheap one: the precise clock took a quarter of the recording time.
constexpr std::int64_t kEventIntervalMs = 40;

std::unique_ptr<StatusWindow> shown_window(const StatusSetup& setup, QWidget* owner) {
  if (!setup.shown) return nullptr;
  auto window = std::make_unique<StatusWindow>(setup.title, setup.format, owner);
  window->show();
  return window;
}

}  // namespace

StatusRun::StatusRun(const StatusSetup& setup, QWidget* owner)
    : clock_(setup.clock), window_(shown_window(setup, owner)), guard_(window_.get()) {
  if (window_) let_events_through(1);
}

void StatusRun::step(int page) {
  if (!window_) return;
  if (!window_->cancelled() && clock_() - events_passed_at_ >= kEventIntervalMs)
    let_events_through(page);
  if (window_->cancelled()) throw rtl::EAbort();
}

void StatusRun::let_events_through(int page) {
  window_->show_page(page);
  QCoreApplication::processEvents();
  events_passed_at_ = clock_();
}

}  // namespace report
