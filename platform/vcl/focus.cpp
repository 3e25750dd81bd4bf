#include "platform/vcl/focus.h"

#include <QWidget>

namespace vcl {

// A shortcut's focus reason marks the window as moved by the keyboard, which
// the Tab reason does only inside Qt's own handling of the Tab key.
void give_focus(QWidget* control) { control->setFocus(Qt::ShortcutFocusReason); }

}  // namespace vcl
