#include "platform/vcl/graphics.h"

#include <QApplication>
#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace vcl {
namespace {

struct FaceFallback {
  const char* face;
  const char* fallback;
};

// Named here rather than left to the font configuration, which may map these
// faces to its default sans face: much wider, it overflows the designed widths
// and moves centred report texts.
constexpr FaceFallback kFaceFallbacks[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
};

QPalette palette() { return QApplication::palette(); }

}  // namespace

QFont face_font(const QString& face) {
  QFont f;
  QStringList families{face};
  for (const FaceFallback& entry : kFaceFallbacks)
    if (face.compare(QLatin1String(entry.face), Qt::CaseInsensitive) == 0)
      families << QString::fromLatin1(entry.fallback);
  f.setFamilies(families);
  return f;
}

QFont font(const QString& face, int pixels, unsigned styles) {
  QFont f = face_font(face);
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
