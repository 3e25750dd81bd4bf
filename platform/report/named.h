#pragma once
// Gives an engine window's widget the object name by which tests find it.
// Internal to the engine's windows.
#include <QString>

namespace report {

template <typename W>
W* named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace report
