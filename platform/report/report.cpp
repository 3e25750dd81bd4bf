#include "platform/report/report.h"

#include <cstddef>
#include <utility>

namespace report {

Report::Report(Document& document, std::function<void(int page)> before_operation)
    : document_(document), before_operation_(std::move(before_operation)) {
  document_.pages.emplace_back();
}

void Report::before_operation() { before_operation_(static_cast<int>(document_.pages.size())); }

void Report::SetFontPoints(double points) {
  before_operation();
  points_ = points;
}

void Report::SetFontFace(const QString& face) {
  before_operation();
  // Kept when equal, so that the runs of a report share the one face text
  // instead of holding a copy each.
  if (face != face_) face_ = face;
}

double Report::MeasureText(const QString& text) {
  before_operation();
  return measure_.width_inches(face_, points_, text) * document_.units_factor;
}

void Report::SetPrintPosition(double x, double y) {
  before_operation();
  x_ = x;
  y_ = y;
}

void Report::PrintText(const QString& text) {
  before_operation();
  document_.pages.back().runs.push_back(TextRun{text, x_, y_, face_, points_});
}

void Report::StartNewPage() {
  before_operation();
  // The pages of a report hold about as many texts each.
  const std::size_t previous_runs = document_.pages.back().runs.size();
  document_.pages.emplace_back();
  document_.pages.back().runs.reserve(previous_runs);
}

}  // namespace report
