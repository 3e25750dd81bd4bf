#pragma once
// Gives a component its name, by which the tests and the hint rule find it,
// and its place in its window as the design gives it.
#include <QRect>
#include <QString>

namespace vcl {

template <typename Widget>
Widget* named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// `rect` is left, top, width and height in pixels of the parent's client area.
template <typename Widget>
Widget* placed(Widget* widget, const char* name, const QRect& rect) {
  named(widget, name)->setGeometry(rect);
  return widget;
}

}  // namespace vcl
