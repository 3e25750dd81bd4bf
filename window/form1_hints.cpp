#include "platform/vcl/application_events.h"
#include "platform/vcl/component.h"
#include "platform/vcl/status_bar.h"
#include "window/form1.h"

// The status bar along the bottom edge; its one panel is empty until the first
// hint arrives.
void TForm1::create_status_bar() {
  StatusBar1 = vcl::placed(new vcl::StatusBar(client_), "StatusBar1", QRect(0, 359, 533, 19));

  ApplicationEvents1 = new vcl::ApplicationEvents(this);
  ApplicationEvents1->setObjectName(QStringLiteral("ApplicationEvents1"));
  connect_hint_handler();
}

// Bound in the design and again by the creation step; one connection serves
// both, so the handler runs once for each change of the hint.
void TForm1::connect_hint_handler() {
  connect(ApplicationEvents1, &vcl::ApplicationEvents::OnHint, this,
          &TForm1::ApplicationEvents1Hint, Qt::UniqueConnection);
}

void TForm1::ApplicationEvents1Hint() { StatusBar1->set_panel_text(ApplicationEvents1->hint()); }
