#pragma once
// The fonts of the report and their metrics at print resolution, so a width
// measured while generating is the width printed. "Arial" is Liberation Sans,
// whose glyph widths are the same.
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <optional>

namespace report {

// The resolution at which texts are measured (dots per inch).
constexpr int kMeasureDpi = 1200;

// The face at that size, unhinted so its widths scale with the resolution.
QFont report_font(const QString& face, double points);

// Measures texts; keeps the metrics of the last font asked for, since a
// report measures many texts in few fonts.
class TextMeasure {
 public:
  double width_inches(const QString& face, double points, const QString& text);

 private:
  QString face_;
  double points_ = -1;
  std::optional<QFontMetricsF> metrics_;
};

}  // namespace report
