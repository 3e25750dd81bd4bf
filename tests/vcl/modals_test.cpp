/*
 * Opens each kind of message box and compares what it shows with the text it was given. Each row
 * of the table holds a function that brings up one box; real_box_shown_by runs it and hands back
 * the caption, the text and the text formats.
 */
#include "platform/vcl/modals.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/vcl/application.h"
#include "support/real_message_box.h"

namespace {

// Texts from a file or typed by the user are shown as they are: markup in them
// is text, and only CR breaks the line.
TEST(RealMessageBox, ShowsOutsideTextAsPlainText) {
  vcl::set_application_title(QStringLiteral("Tamirel"));
  // The texts hold tags and entities that Qt could take for rich text. A CR, or a CR LF pair,
  // becomes one LF, and the box for a caught exception adds a full stop to its message.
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
    const ShownBox shown = real_box_shown_by(b.ask);
    // Without an opened box the fields below would have nothing to show, so the test stops here.
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.caption, b.caption);
    EXPECT_EQ(shown.text, b.text);
    EXPECT_EQ(shown.box_format, Qt::PlainText);
    EXPECT_EQ(shown.label_format, Qt::PlainText);
  }
}

}  // namespace
