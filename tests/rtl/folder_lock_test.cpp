// One claim per folder, whatever its spelling, held only by who can open the
// folder, and dropped when its holder ends.
#include "platform/rtl/folder_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/rtl/faults.h"
#include "support/fault_guard.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using Outcome = rtl::FolderLock::Outcome;

Outcome claim_here() {
  Outcome outcome;
  const auto lock = rtl::FolderLock::claim(outcome);
  EXPECT_EQ(lock != nullptr, outcome == Outcome::Held);
  return outcome;
}

// A claim of the current folder by a child process, which holds what it got
// until it is ended, or ends at once.
class ChildClaim {
 public:
  explicit ChildClaim(bool hold) {
    if (::pipe(to_parent_) != 0 || ::pipe(to_child_) != 0) ADD_FAILURE() << "no pipes";
    pid_ = ::fork();
    if (pid_ == 0) {
      Outcome outcome;
      const auto lock = rtl::FolderLock::claim(outcome);
      [[maybe_unused]] ssize_t n = ::write(to_parent_[1], &outcome, sizeof outcome);
      char release;
      if (hold) n = ::read(to_child_[0], &release, 1);
      ::_exit(0);
    }
    if (pid_ < 0 || ::read(to_parent_[0], &outcome_, sizeof outcome_) != sizeof outcome_)
      ADD_FAILURE() << "no word from the child";
  }
  ~ChildClaim() { end(); }

  Outcome outcome() const { return outcome_; }
  void end() {
    if (pid_ <= 0) return;
    const char release = 'r';
    [[maybe_unused]] const ssize_t n = ::write(to_child_[1], &release, 1);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    for (int fd : {to_parent_[0], to_parent_[1], to_child_[0], to_child_[1]}) ::close(fd);
  }
  void kill() {
    ::kill(pid_, SIGKILL);
    end();
  }

 private:
  int to_parent_[2] = {-1, -1};
  int to_child_[2] = {-1, -1};
  pid_t pid_ = -1;
  Outcome outcome_ = Outcome::Unavailable;
};

class FolderLock : public ::testing::Test {
 protected:
  FaultGuard fault_guard;

  TempFolder folder;
};

TEST_F(FolderLock, ASecondClaimOnTheSameFolderIsRefusedUntilTheFirstEnds) {
  Outcome first;
  auto lock = rtl::FolderLock::claim(first);
  ASSERT_EQ(first, Outcome::Held);
  EXPECT_EQ(claim_here(), Outcome::HeldElsewhere);
  lock.reset();
  EXPECT_EQ(claim_here(), Outcome::Held);
}

TEST_F(FolderLock, AnotherProcessIsRefusedTheClaimUntilItsHolderEnds) {
  Outcome first;
  auto lock = rtl::FolderLock::claim(first);
  ASSERT_EQ(first, Outcome::Held);
  EXPECT_EQ(ChildClaim(false).outcome(), Outcome::HeldElsewhere);
  lock.reset();
  EXPECT_EQ(ChildClaim(false).outcome(), Outcome::Held);
}

TEST_F(FolderLock, TwoSpellingsOfOneFolderAreOneFolder) {
  fs::create_directory("diskette");
  fs::create_directory_symlink(folder.path() / "diskette", "link");
  fs::current_path("diskette");
  Outcome first;
  const auto lock = rtl::FolderLock::claim(first);
  ASSERT_EQ(first, Outcome::Held);
  fs::current_path(folder.path() / "link");
  EXPECT_EQ(claim_here(), Outcome::HeldElsewhere);
  fs::current_path(folder.path().string() + "/./diskette/../diskette/");
  EXPECT_EQ(claim_here(), Outcome::HeldElsewhere);
  // Another folder is free.
  fs::current_path(folder.path());
  EXPECT_EQ(claim_here(), Outcome::Held);
}

TEST_F(FolderLock, AKilledHolderLeavesTheFolderFree) {
  ChildClaim holder(true);
  ASSERT_EQ(holder.outcome(), Outcome::Held);
  EXPECT_EQ(claim_here(), Outcome::HeldElsewhere);
  holder.kill();
  EXPECT_EQ(claim_here(), Outcome::Held);
}

// The claim is the folder's own lock, which only an open of the folder can
// take: there is no name elsewhere that someone could take first.
TEST_F(FolderLock, IsTheLockOfTheFolderItself) {
  const int fd = ::open(".", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(claim_here(), Outcome::HeldElsewhere);
  ::close(fd);
  EXPECT_EQ(claim_here(), Outcome::Held);
}

// A folder its users may pass through but not read: no one of them can hold
// its claim, so no one can keep its owner out with one taken first.
TEST_F(FolderLock, NoOneWhoCannotReadTheFolderHoldsItsClaim) {
  fs::permissions(folder.path(), fs::perms(0311));
  EXPECT_EQ(as_unprivileged([] {
              Outcome outcome;
              const auto lock = rtl::FolderLock::claim(outcome);
              return static_cast<int>(outcome);
            }),
            static_cast<int>(Outcome::Unavailable));
}

int sockets_open() {
  int count = 0;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    if (fs::read_symlink(entry.path(), error).string().rfind("socket:", 0) == 0) ++count;
  }
  return count;
}

TEST_F(FolderLock, BindsNoSocket) {
  const int before = sockets_open();
  Outcome outcome;
  const auto lock = rtl::FolderLock::claim(outcome);
  ASSERT_EQ(outcome, Outcome::Held);
  EXPECT_EQ(sockets_open(), before);
}

// A medium that takes no locks (some network folders) cannot be judged.
TEST_F(FolderLock, AFolderThatTakesNoLockIsUnavailableAndKeepsNothingOpen) {
  rtl::faults::fail(rtl::faults::Op::Claim, 1, ENOLCK);
  const auto files_open = [] {
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
  };
  const auto before = files_open();
  EXPECT_EQ(claim_here(), Outcome::Unavailable);
  EXPECT_EQ(files_open(), before);
  EXPECT_EQ(claim_here(), Outcome::Held) << "the next try is made afresh";
}

}  // namespace
