/*
 * Measures text widths on a one-pixel, 1200 dpi image and returns them in inches. width_inches
 * finds or adds the font's entry, then looks the text up among that entry's widths and measures
 * only on a miss; one counter covers the widths of all fonts.
 */
#include "platform/report/font_metrics.h"

#include <QImage>

#include "platform/vcl/graphics.h"

namespace report {
namespace {

constexpr qsizetype kMaxWidthsKept = 4096;

const QImage& measuring_device() {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_ARGB32);
    // 1200 / 0.0254 is 47244.09, rounded to 47244, since QImage takes whole dots per metre.
    const int dots_per_metre = qRound(kMeasureDpi / 0.0254);
    image.setDotsPerMeterX(dots_per_metre);
    image.setDotsPerMeterY(dots_per_metre);
    return image;
  }();
  return device;
}

}  // namespace

QFont report_font(const QString& face, double points) {
  QFont font = vcl::face_font(face);
  font.setPointSizeF(points);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

TextMeasure::Font& TextMeasure::font(const QString& face, double points) {
  for (Font& font : fonts_)
    if (font.points == points && font.face == face) return font;
  fonts_.push_back(
      Font{face, points, QFontMetricsF(report_font(face, points), &measuring_device()), {}});
  return fonts_.back();
}

double TextMeasure::width_inches(const QString& face, double points, const QString& text) {
  // Bounds what a report of ever new texts keeps.
  if (widths_kept_ >= kMaxWidthsKept) {
    // Cleared before font() is called, because clearing afterwards would leave its returned
    // reference dangling.
    fonts_.clear();
    widths_kept_ = 0;
  }
  Font& measured = font(face, points);
  auto known = measured.widths.constFind(text);
  if (known == measured.widths.cend()) {
    known = measured.widths.insert(text, measured.metrics.horizontalAdvance(text));
    ++widths_kept_;
  }
  return *known / kMeasureDpi;
}

}  // namespace report
