#include "platform/report/font_metrics.h"

#include <QImage>

namespace report {
namespace {

// Made explicit rather than left to the font configuration, which may map
// "Arial" to any sans face when the metric-compatible one is missing.
void substitute_faces() {
  static const bool done = [] {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    return true;
  }();
  (void)done;
}

const QImage& measuring_device() {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_ARGB32);
    const int dots_per_metre = qRound(kMeasureDpi / 0.0254);
    image.setDotsPerMeterX(dots_per_metre);
    image.setDotsPerMeterY(dots_per_metre);
    return image;
  }();
  return device;
}

}  // namespace

QFont report_font(const QString& face, double points) {
  substitute_faces();
  QFont font(face);
  font.setPointSizeF(points);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

double TextMeasure::width_inches(const QString& face, double points, const QString& text) {
  if (!metrics_ || face != face_ || points != points_) {
    metrics_.emplace(report_font(face, points), &measuring_device());
    face_ = face;
    points_ = points;
  }
  return metrics_->horizontalAdvance(text) / kMeasureDpi;
}

}  // namespace report
