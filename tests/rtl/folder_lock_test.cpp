// One claim per folder, whatever its spelling, dropped when its holder ends.
#include "platform/rtl/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Outcome = rtl::FolderLock::Outcome;
const std::string kOwner = "lock-test";

// Tries a claim and drops it again on return, as the lock is local, so a probe never blocks a
// later one. It also checks that a lock object is returned exactly when the outcome is Held.
Outcome claim_here() {
  Outcome outcome;
  const auto lock = rtl::FolderLock::claim(kOwner, outcome);
  EXPECT_EQ(lock != nullptr, outcome == Outcome::Held);
  return outcome;
}

TEST(FolderLock, ASecondClaimOnTheSameFolderIsRefusedUntilTheFirstEnds) {
  TempFolder folder;
  Outcome first;
  auto lock = rtl::FolderLock::claim(kOwner, first);
  ASSERT_EQ(first, Outcome::Held);
  // The refusal holds even inside the process that owns the first claim.
  EXPECT_EQ(claim_here(), Outcome::HeldElsewhere);
  lock.reset();
  EXPECT_EQ(claim_here(), Outcome::Held);
}

// A claim covers the current folder, so the test moves between spellings of it: the plain path, a
// symbolic link, and a path with "/./" and a trailing slash.
TEST(FolderLock, TwoSpellingsOfOneFolderAreOneFolder) {
  TempFolder folder;
  fs::create_directory("diskette");
  fs::create_directory_symlink(folder.path() / "diskette", "link");
  fs::current_path("diskette");
  Outcome first;
  const auto lock = rtl::FolderLock::claim(kOwner, first);
  ASSERT_EQ(first, Outcome::Held);
  fs::current_path(folder.path() / "link");
  EXPECT_EQ(claim_here(), Outcome::HeldElsewhere);
  fs::current_path(folder.path().string() + "/./diskette/");
  EXPECT_EQ(claim_here(), Outcome::HeldElsewhere);
  // Another folder is free.
  fs::current_path(folder.path());
  EXPECT_EQ(claim_here(), Outcome::Held);
}

TEST(FolderLock, OtherOwnersClaimTheSameFolderApart) {
  TempFolder folder;
  Outcome first;
  const auto lock = rtl::FolderLock::claim(kOwner, first);
  ASSERT_EQ(first, Outcome::Held);
  Outcome other;
  EXPECT_NE(rtl::FolderLock::claim("another-program", other), nullptr);
  EXPECT_EQ(other, Outcome::Held);
}

// The child is killed while holding the claim, so no destructor runs in it; the folder must come
// free all the same.
TEST(FolderLock, AKilledHolderLeavesTheFolderFree) {
  TempFolder folder;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Outcome outcome;
    const auto lock = rtl::FolderLock::claim(kOwner, outcome);
    const char held = outcome == Outcome::Held ? 'y' : 'n';
    [[maybe_unused]] const ssize_t n = ::write(ready[1], &held, 1);
    ::pause();
    ::_exit(0);
  }
  char held = 0;
  // Blocks until the child has made its claim; without this the probe below could run first and
  // find the folder free.
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  EXPECT_EQ(claim_here(), Outcome::HeldElsewhere);
  ::kill(child, SIGKILL);
  // Waiting for the child's end ensures that it is gone before the folder is claimed again.
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(claim_here(), Outcome::Held);
  ::close(ready[0]);
  ::close(ready[1]);
}

}  // namespace
