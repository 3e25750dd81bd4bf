#pragma once
// Runs `ask` with the real modals: the real message box it brings up is read
// as it stands on screen and closed with Esc's answer, so a test sees what a
// user sees.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "platform/vcl/modals.h"

struct ShownBox {
  bool opened = false;
  QString caption;
  QString text;
  Qt::TextFormat box_format = Qt::AutoText;
  Qt::TextFormat label_format = Qt::AutoText;  // of the label that shows the text
};

inline ShownBox real_box_shown_by(const std::function<void()>& ask) {
  vcl::Modals* scripted = &vcl::modals();
  vcl::set_modals(nullptr);
  ShownBox shown;
  // Looks for the box from the message loop until `ask` is done, so a box that
  // opens late is still read and one that never opens leaves nothing waiting.
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || shown.opened) return;
    shown.opened = true;
    shown.caption = box->windowTitle();
    shown.text = box->text();
    shown.box_format = box->textFormat();
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
      shown.label_format = label->textFormat();
    box->reject();
  });
  look.start(10);
  ask();
  look.stop();
  vcl::set_modals(scripted);
  return shown;
}
