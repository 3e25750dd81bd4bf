#pragma once
// Whether the style draws a control's focus frame: it does for the control
// with the focus once the focus has moved by the keyboard in its window, which
// is what the style's options for the control say.
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

inline bool shows_focus_frame(const QWidget& control) {
  QStyleOption option;
  option.initFrom(&control);
  return option.state.testFlag(QStyle::State_HasFocus) &&
         option.state.testFlag(QStyle::State_KeyboardFocusChange);
}
