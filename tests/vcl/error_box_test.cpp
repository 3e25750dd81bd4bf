// The framework's error box, in which every command's error ends.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include "platform/rtl/errors.h"
#include "platform/vcl/application.h"
#include "support/scripted_modals.h"

namespace {

// run_command has to catch each error and turn it into at most one box, which ScriptedModals
// records for the checks. Resizing a string beyond max_size throws std::length_error, not
// std::bad_alloc, yet must give the same message. An abort ends the command silently.
TEST(ErrorBox, ACommandsErrorShowsItsMessageUnderTheTitle) {
  vcl::set_application_title(QStringLiteral("Tamirel"));
  const struct {
    const char* name;
    std::function<void()> fails;
    const char* text;  // nullptr: no box
  } rows[] = {
      {"an I/O error", [] { throw rtl::EInOutError(101); }, "Disk full."},
      {"a list index", [] { throw rtl::EStringListError(3); }, "List index out of bounds (3)"},
      {"an abort", [] { throw rtl::EAbort(); }, nullptr},
      {"memory run out", [] { throw std::bad_alloc(); }, "Out of memory."},
      {"a string too long", [] { std::string().resize(std::string().max_size() + 1); },
       "Out of memory."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh recorder for each row keeps the expected count at one.
    ScriptedModals modals;
    vcl::run_command(row.fails);
    if (!row.text) {
      EXPECT_TRUE(modals.messages.empty());
      continue;
    }
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0].caption, QStringLiteral("Tamirel"));
    EXPECT_EQ(modals.messages[0].text, QString::fromUtf8(row.text));
    EXPECT_EQ(modals.messages[0].icon, vcl::MessageIcon::Error);
  }
  // The title belongs to the whole application, so it is cleared for the tests that follow.
  vcl::set_application_title(QString());
}

}  // namespace
