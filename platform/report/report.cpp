#include "platform/report/report.h"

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
  face_ = face;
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
  document_.pages.emplace_back();
}

}  // namespace report
