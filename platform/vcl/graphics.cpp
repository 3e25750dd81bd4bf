#include "platform/vcl/graphics.h"

#include <QApplication>
#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace vcl {
namespace {

// Faces that fontconfig would otherwise resolve to its default sans face, which
// is much wider than the Windows face and overflows the designed widths.
QString nearest_face(const QString& face) {
  if (face.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Sans");
  return QString();
}

QPalette palette() { return QApplication::palette(); }

}  // namespace

QFont font(const QString& face, int pixels, unsigned styles) {
  QFont f;
  QStringList families{face};
  const QString nearest = nearest_face(face);
  if (!nearest.isEmpty()) families << nearest;
  f.setFamilies(families);
  f.setPixelSize(pixels);
  f.setBold(styles & fsBold);
  f.setItalic(styles & fsItalic);
  return f;
}

QFont window_font() { return font(QStringLiteral("MS Sans Serif"), 11); }

QColor clBtnFace() { return palette().color(QPalette::Button); }

// A touch lighter than the button face, as the 3-D light edge of Windows is.
QColor cl3DLight() { return clBtnFace().lighter(108); }

QColor clActiveCaption() { return palette().color(QPalette::Active, QPalette::Highlight); }

QColor clWindowText() { return palette().color(QPalette::WindowText); }

void set_color(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
  QPalette p = widget.palette();
  p.setColor(role, color);
  widget.setPalette(p);
}

}  // namespace vcl
