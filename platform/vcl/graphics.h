#pragma once
// Fonts and system colours as the windows' designs name them: a face and a
// character height in pixels, and the Windows system colours mapped onto the
// running style's palette.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;

namespace vcl {

enum FontStyle : unsigned { fsNone = 0, fsBold = 1, fsItalic = 2 };

// A font of the Windows face `face`, of no size yet. The one table of faces:
// a face that has a metric-compatible one here (Arial) or one nearest in width
// (MS Sans Serif, which fontconfig has no alias for) falls back on it; every
// other face the machine lacks resolves through fontconfig (Times New Roman to
// Liberation Serif, Tahoma to the default sans face).
QFont face_font(const QString& face);

// A font of `face` whose characters are `pixels` high, keeping that pixel size
// whatever the screen's resolution.
QFont font(const QString& face, int pixels, unsigned styles = fsNone);

// The window font of the designs: MS Sans Serif, 11 pixels.
QFont window_font();

// System colours. Qt has no title-bar colour, so the active caption is the
// palette's selection colour, the nearest system role.
QColor clBtnFace();
QColor cl3DLight();
QColor clActiveCaption();
QColor clWindowText();

// Sets one colour of a component's palette, keeping the others.
void set_color(QWidget& widget, QPalette::ColorRole role, const QColor& color);

}  // namespace vcl
