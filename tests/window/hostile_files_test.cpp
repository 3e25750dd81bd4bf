// Working files that no load can take: each ends the command in the error box,
// never hangs it and never takes the program down.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "entry_window.h"
#include "support/address_space_limit.h"
#include "support/fifo.h"

namespace {

// One product row with CRLF ending, the least the entry screen needs to open on.
const std::string kTable = "1,1,CANETA AZUL,UNIDADE,10.000,ALFA,12.5000\r\n";

// The fatal size check returns from this helper alone, before messages[0] is read; the calling
// test carries on with its remaining expectations.
void expect_error_box(const EntryWindow& w, const QString& text) {
  ASSERT_EQ(w.window.modals.messages.size(), 1u);
  EXPECT_EQ(w.window.modals.messages[0].caption, QStringLiteral("Tamirel"));
  EXPECT_EQ(w.window.modals.messages[0].text, text);
  EXPECT_EQ(w.window.modals.messages[0].icon, vcl::MessageIcon::Error);
}

TEST(HostileWorkingFile, AFifoEndsTheLoadWithoutWaiting) {
  EntryWindow w(kTable);
  // The regular file goes first, because a FIFO cannot be created under a name that is already
  // taken.
  std::remove("dados.tmr");
  Fifo fifo("dados.tmr");
  w.form().Cotao2->click();
  EXPECT_FALSE(fifo.waited_on());
  expect_error_box(w, QStringLiteral("File access denied."));
  EXPECT_TRUE(w.form().isVisible());
}

TEST(HostileWorkingFile, AFileLargerThanTheMemoryEndsTheLoadWithTheErrorBox) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer ends the process on an allocation this large";
#endif
  EntryWindow w(kTable);
  // Stretches the file to 2^43 bytes, 8 TiB, without writing any data.
  ASSERT_EQ(::truncate("dados.tmr", off_t{1} << 43), 0);
  {
    // Caps the address space at 2^30 bytes, 1 GiB, for this block alone, so the expectations after
    // it run without the cap.
    AddressSpaceLimit limit(rlim_t{1} << 30);
    w.form().Cotao2->click();
  }
  expect_error_box(w, QStringLiteral("Out of memory."));
  EXPECT_TRUE(w.form().isVisible());
}

}  // namespace
