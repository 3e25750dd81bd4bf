#pragma once
// The fonts of the report and their metrics at print resolution, so a width
// measured while generating is the width printed. "Arial" is Liberation Sans,
// whose glyph widths are the same.
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <vector>

namespace report {

// The resolution at which texts are measured (dots per inch).
constexpr int kMeasureDpi = 1200;

// The face at that size, unhinted so its widths scale with the resolution.
QFont report_font(const QString& face, double points);

// Measures texts. A report measures few texts in few fonts again and again
// (its page headers, on every page), so each font's metrics and the widths
// already measured in it are kept.
class TextMeasure {
 public:
  double width_inches(const QString& face, double points, const QString& text);

 private:
  struct Font {
    QString face;
    double points;
    QFontMetricsF metrics;
    QHash<QString, qreal> widths;  // in dots
  };

  Font& font(const QString& face, double points);

  std::vector<Font> fonts_;
  qsizetype widths_kept_ = 0;
};

}  // namespace report
