#include "window/tbarra.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "platform/vcl/ansi.h"
#include "platform/vcl/component.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/progress_bar.h"

namespace {

constexpr int kClientWidth = 445;
constexpr int kClientHeight = 25;

}  // namespace

Tbarra::Tbarra(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ProgressBar1(vcl::placed(new vcl::ProgressBar(this), "ProgressBar1",
                               QRect(0, 0, kClientWidth, kClientHeight))) {
  setObjectName(QStringLiteral("barra"));
  setWindowTitle(QStringLiteral("Convertendo arquivo de produtos ..."));
  setFixedSize(kClientWidth, kClientHeight);
  setFont(vcl::window_font());
  // Only the main window's close ends the program.
  setAttribute(Qt::WA_QuitOnClose, false);
}

void Tbarra::begin(const std::string& caption) {
  setWindowTitle(vcl::from_ansi(caption));
  centre_on_screen();
  show();
  ProgressBar1->set_smooth(true);
  paint_now();
}

// The bar repaints itself at once when its drawn length changes.
void Tbarra::set_position(int percent) {
  ProgressBar1->setValue(percent);
  if (!testAttribute(Qt::WA_Mapped)) paint_now();
}

void Tbarra::end() { close(); }

void Tbarra::centre_on_screen() {
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

// A window that the window system has not mapped yet paints nothing, and it
// is mapped only when its expose event is taken; so the window takes the
// events other than user input (which waits for the command's end), then
// paints.
void Tbarra::paint_now() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  repaint();
}
