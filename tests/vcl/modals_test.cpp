#include "platform/vcl/modals.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "platform/vcl/application.h"

namespace {

// What the real box showed, read while it was open.
struct ShownBox {
  bool opened = false;
  QString caption;
  QString text;
  Qt::TextFormat box_format = Qt::AutoText;
  Qt::TextFormat label_format = Qt::AutoText;
};

// Opens a real box through the real modals, reads it from the message loop
// and closes it with Esc, as a user would.
ShownBox shown_by(const std::function<void()>& ask) {
  vcl::set_modals(nullptr);
  ShownBox shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    shown.opened = true;
    shown.caption = box->windowTitle();
    shown.text = box->text();
    shown.box_format = box->textFormat();
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
      shown.label_format = label->textFormat();
    box->reject();
  });
  ask();
  return shown;
}

// Texts from a file or typed by the user are shown as they are: markup in them
// is text, and only CR breaks the line.
TEST(RealMessageBox, ShowsOutsideTextAsPlainText) {
  vcl::set_application_title(QStringLiteral("Tamirel"));
  const struct {
    const char* name;
    std::function<void()> ask;
    QString caption;
    QString text;
  } boxes[] = {
      {"an error box",
       [] { vcl::show_error(QString::fromUtf8("O Nome <h1>nada\rnão foi encontrado!")); }, "Error",
       QString::fromUtf8("O Nome <h1>nada\nnão foi encontrado!")},
      {"an information box", [] { vcl::show_information(QStringLiteral("12<b>x</b>")); },
       "Information", "12<b>x</b>"},
      {"a confirmation box", [] { vcl::confirm(QStringLiteral("A&AMP;B <BR> C")); }, "Confirm",
       "A&AMP;B <BR> C"},
      {"a plain box", [] { vcl::show_plain(QStringLiteral("<i>sem</i>\r\nfim")); }, "Tamirel",
       "<i>sem</i>\nfim"},
      {"the framework's error box",
       [] { vcl::run_command([] { throw std::runtime_error("<b>REGOUT.TXT</b>"); }); }, "Tamirel",
       "<b>REGOUT.TXT</b>."},
  };
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.name);
    const ShownBox shown = shown_by(b.ask);
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.caption, b.caption);
    EXPECT_EQ(shown.text, b.text);
    EXPECT_EQ(shown.box_format, Qt::PlainText);
    EXPECT_EQ(shown.label_format, Qt::PlainText);
  }
}

}  // namespace
