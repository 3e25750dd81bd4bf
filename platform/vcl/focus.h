#pragma once
// The focus moves of the program's own steps (Enter onto a button, a screen
// opening on its field) are keyboard moves: the style then draws the focus
// frame, as after a Tab, so the user sees where the next key goes. Qt draws
// it only once the focus has moved by the keyboard in the window.
class QWidget;

namespace vcl {

void give_focus(QWidget* control);

}  // namespace vcl
