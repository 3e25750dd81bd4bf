/*
 * Checks that a save through rtl::SafeFile puts the whole new content at a name or leaves the old
 * content untouched, with no stray file beside it. A SafeFile is constructed, written to and
 * committed; until the commit the bytes stand in a locked sibling named like
 * ".dados.tmr.~save-Ab3xZ9", which then replaces the entry at the name, and one that ends
 * uncommitted changes nothing. rtl::save_file does it all in one call and, given
 * Leftovers::Remove, also clears away what killed saves left. Faults, a file size limit, clean-ups
 * run at chosen moments and two threads put this under strain, and nearly every test compares the
 * folder's names as well as the bytes.
 */
#include "platform/rtl/safe_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "platform/rtl/errors.h"
#include "platform/rtl/faults.h"
#include "platform/rtl/save_leftovers.h"
#include "rtl/in_temp_folder.h"
#include "support/io_code.h"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;
using rtl::faults::Op;

class SafeFile : public InTempFolder {};

// Both contents begin with the same 23 characters and differ in length, 33 bytes against 41, so a
// mixture of the two matches neither.
const std::string kOld = "1,Papel A4,Resma,10.00,,0.0000,\r\n";
const std::string kNew = "1,Papel A4,Resma,10.00,TAMIREL,12.5000,\r\n";

// Writes the new content in two pieces, so that a fault can hit either write.
void save_in_two_writes(const std::string& name) {
  // The object must be gone before a caller looks at the folder: when a write or the commit raises
  // an error, its destructor clears the new file away.
  rtl::SafeFile file(name);
  file.write(kNew.substr(0, 10));
  file.write(kNew.substr(10));
  file.commit();
}

TEST_F(SafeFile, ASaveCreatesTheFileWithExactlyItsBytes) {
  save_in_two_writes("dados.tmr");
  EXPECT_EQ(TempFolder::read("dados.tmr"), kNew);
  EXPECT_EQ(folder.names(), Names{"dados.tmr"});
}

TEST_F(SafeFile, ASaveReplacesTheOldFileWhole) {
  // The old file is 99 bytes and the new content 41. Writing over it in place without cutting it
  // would leave 58 old bytes at the end.
  TempFolder::write("dados.tmr", kOld + kOld + kOld);
  rtl::save_file("dados.tmr", kNew);
  EXPECT_EQ(TempFolder::read("dados.tmr"), kNew);
  EXPECT_EQ(folder.names(), Names{"dados.tmr"});
}

TEST_F(SafeFile, WrittenLinesEndWithCrLf) {
  rtl::SafeFile file("regin.txt");
  file.write_line("1,12.5000,\"TAMIREL\",10.00");
  // An empty line still gets its line end, hence the two CrLf pairs in a row below.
  file.write_line("");
  file.commit();
  EXPECT_EQ(TempFolder::read("regin.txt"), "1,12.5000,\"TAMIREL\",10.00\r\n\r\n");
}

TEST_F(SafeFile, AnExistingFileKeepsItsSpelling) {
  TempFolder::write("regcab.txt", kOld);
  rtl::save_file("REGCAB.TXT", kNew);
  EXPECT_EQ(folder.names(), Names{"regcab.txt"});
  EXPECT_EQ(TempFolder::read("regcab.txt"), kNew);
}

TEST_F(SafeFile, ASaveThatIsNotCommittedChangesNothing) {
  TempFolder::write("dados.tmr", kOld);
  {
    // The inner block ends the object's life before the checks, since it is the destructor that
    // drops an uncommitted save.
    rtl::SafeFile file("dados.tmr");
    file.write(kNew);
  }
  EXPECT_EQ(TempFolder::read("dados.tmr"), kOld);
  EXPECT_EQ(folder.names(), Names{"dados.tmr"});
}

struct FaultCase {
  const char* name;
  Op op;
  // Which call of op fails, counted from the moment of planning: Op::Write with 2 lets the first
  // ten bytes through and fails on the rest.
  int nth;
  int err;
  int code;
};

class FailedSave : public InTempFolder, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FailedSave, LeavesTheOldFileWholeAndNoStrayFile) {
  TempFolder::write("dados.tmr", kOld);
  rtl::faults::fail(GetParam().op, GetParam().nth, GetParam().err);
  EXPECT_EQ(io_code_of([] { save_in_two_writes("dados.tmr"); }), GetParam().code);
  EXPECT_EQ(TempFolder::read("dados.tmr"), kOld);
  EXPECT_EQ(folder.names(), Names{"dados.tmr"});
}

// The cases follow a save from its open to its rename, so the old file must survive a failure at
// each of these steps. Where the expected code comes from io_code_from_errno, the test shows that
// the errno is passed on and does not fix the number.
INSTANTIATE_TEST_SUITE_P(
    SafeFile, FailedSave,
    ::testing::Values(FaultCase{"at_its_open_on_a_write_protected_medium", Op::Open, 1, EROFS, 19},
                      FaultCase{"at_its_open_in_a_locked_folder", Op::Open, 1, EACCES, 5},
                      FaultCase{"at_its_lock_out_of_locks", Op::Lock, 1, ENOLCK,
                                rtl::io_code_from_errno(ENOLCK)},
                      FaultCase{"at_its_first_write_on_a_full_disk", Op::Write, 1, ENOSPC, 101},
                      FaultCase{"at_its_second_write_on_a_full_disk", Op::Write, 2, ENOSPC, 101},
                      FaultCase{"at_its_flush_on_a_full_disk", Op::Flush, 1, ENOSPC, 101},
                      FaultCase{"at_its_sync_on_a_removed_medium", Op::Sync, 1, EIO,
                                rtl::io_code_from_errno(EIO)},
                      FaultCase{"at_its_close_on_a_removed_medium", Op::Close, 1, EIO,
                                rtl::io_code_from_errno(EIO)},
                      FaultCase{"at_its_rename_in_a_locked_folder", Op::Rename, 1, EACCES, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// A real write failure: the file size limit makes the system refuse the bytes
// past it, as a full medium would.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, which the save can report.
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Lowers the soft limit and keeps the hard one, because a process without privileges could not
    // raise the hard limit again in the destructor.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    // The signal goes back to its old handler after the limit has been lifted, so no write meets
    // the limit with the default action in force.
    std::signal(SIGXFSZ, previous_handler_);
  }
  // A copy would put the limit and the handler back a second time, perhaps while the first object
  // still needs them.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_handler_)(int) = SIG_DFL;
};

struct SizeCase {
  const char* name;
  std::size_t bytes;
};

class RefusedWrite : public InTempFolder, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(RefusedWrite, LeavesTheOldFileWholeAndNoStrayFile) {
  TempFolder::write("dados.tmr", kOld);
  const std::string content(GetParam().bytes, 'x');
  int code = 0;
  {
    // The limit holds for every file the process writes, so it covers the save alone and ends with
    // this block, before the checks can print anything.
    FileSizeLimit limit(1000);
    code = io_code_of([&] { rtl::save_file("dados.tmr", content); });
  }
  EXPECT_EQ(code, rtl::io_code_from_errno(EFBIG));
  EXPECT_EQ(TempFolder::read("dados.tmr"), kOld);
  EXPECT_EQ(folder.names(), Names{"dados.tmr"});
}

// Both sizes are past the limit of 1000 bytes, so both saves must end in EFBIG, however late the
// bytes reach the system.
INSTANTIATE_TEST_SUITE_P(SafeFile, RefusedWrite,
                         ::testing::Values(SizeCase{"while_writing_a_large_file", 200000},
                                           SizeCase{"while_committing_a_small_file", 5000}),
                         [](const auto& info) { return std::string(info.param.name); });

// Replacing a file by a rename takes write permission on the folder, not on the file, so the
// system would let this save through for an ordinary user too. The refusal has to come from the
// library's own look at the permission bits.
TEST_F(SafeFile, AFileMarkedReadOnlyIsRefusedEvenForTheSuperuser) {
  TempFolder::write("cliente.tmr", kOld);
  fs::permissions("cliente.tmr",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  try {
    rtl::save_file("cliente.tmr", kNew);
    FAIL() << "wrote a read-only file";
  } catch (const rtl::EInOutError& error) {
    EXPECT_EQ(error.code(), 5);
    EXPECT_STREQ(error.what(), "File access denied");
  }
  EXPECT_EQ(TempFolder::read("cliente.tmr"), kOld);
  EXPECT_EQ(folder.names(), Names{"cliente.tmr"});
}

TEST_F(SafeFile, AFolderAtTheNameIsRefused) {
  fs::create_directory("regin.txt");
  EXPECT_EQ(io_code_of([] { rtl::save_file("regin.txt", kNew); }), 5);
  EXPECT_TRUE(fs::is_directory("regin.txt"));
  EXPECT_EQ(folder.names(), Names{"regin.txt"});
}

// The rename replaces the link itself. Writing through it would change precious.txt, which must
// keep its old bytes.
TEST_F(SafeFile, ASymbolicLinkAtTheNameIsReplacedNotWrittenThrough) {
  fs::create_directory("elsewhere");
  TempFolder::write("elsewhere/precious.txt", kOld);
  fs::create_symlink("elsewhere/precious.txt", "dados.tmr");
  rtl::save_file("dados.tmr", kNew);
  EXPECT_FALSE(fs::is_symlink("dados.tmr"));
  EXPECT_EQ(TempFolder::read("dados.tmr"), kNew);
  EXPECT_EQ(TempFolder::read("elsewhere/precious.txt"), kOld);
  EXPECT_EQ(folder.names(), (Names{"dados.tmr", "elsewhere"}));
}

// A read-only file or a folder standing at the name itself is refused with 5, but behind a link
// neither counts: what matters is the entry at the name, not where it leads.
TEST_F(SafeFile, ALinkToAReadOnlyFileOrAFolderIsReplacedToo) {
  fs::create_directory("elsewhere");
  TempFolder::write("elsewhere/locked.txt", kOld);
  fs::permissions("elsewhere/locked.txt", fs::perms::owner_read);
  fs::create_symlink("elsewhere/locked.txt", "dados.tmr");
  fs::create_symlink("elsewhere", "cliente.tmr");
  rtl::save_file("dados.tmr", kNew);
  rtl::save_file("cliente.tmr", kNew);
  EXPECT_EQ(TempFolder::read("dados.tmr"), kNew);
  EXPECT_EQ(TempFolder::read("cliente.tmr"), kNew);
  EXPECT_EQ(TempFolder::read("elsewhere/locked.txt"), kOld);
  EXPECT_EQ(folder.names(), (Names{"cliente.tmr", "dados.tmr", "elsewhere"}));
}

TEST_F(SafeFile, ADanglingSymbolicLinkIsReplacedToo) {
  fs::create_symlink("/nonexistent/place/regin.txt", "regin.txt");
  rtl::save_file("regin.txt", kNew);
  EXPECT_FALSE(fs::is_symlink("regin.txt"));
  EXPECT_EQ(TempFolder::read("regin.txt"), kNew);
}

mode_t permission_bits(const std::string& name) {
  struct stat st;
  // lstat reports on a link itself, so a link left in place would not pass for the file behind it.
  // The mask drops the file type and keeps the permission bits; a failed call gives 0, which no
  // test here expects.
  return ::lstat(name.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class KeptMode : public InTempFolder, public ::testing::WithParamInterface<mode_t> {};

TEST_P(KeptMode, TheNewFileKeepsTheOldOnesPermissionBits) {
  TempFolder::write("dados.tmr", kOld);
  ASSERT_EQ(::chmod("dados.tmr", GetParam()), 0);
  // The new file is a different one, so the old bits must be carried over on purpose. With a umask
  // of 022, for instance, a file merely created anew could not come out as 0664.
  rtl::save_file("dados.tmr", kNew);
  EXPECT_EQ(TempFolder::read("dados.tmr"), kNew);
  EXPECT_EQ(permission_bits("dados.tmr"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(SafeFile, KeptMode, ::testing::Values(0600, 0640, 0664, 0755));

TEST_F(SafeFile, ANewFileTakesTheUsualModeAndALinkLendsNone) {
  // Fixes the umask so that the usual mode is known: 0666 without 022 is 0644. It belongs to the
  // whole process and is put back after the saves.
  const mode_t mask = ::umask(022);
  TempFolder::write("elsewhere.txt", kOld);
  ASSERT_EQ(::chmod("elsewhere.txt", 0600), 0);
  std::filesystem::create_symlink("elsewhere.txt", "cliente.tmr");
  rtl::save_file("regin.txt", kNew);
  rtl::save_file("cliente.tmr", kNew);
  ::umask(mask);
  EXPECT_EQ(permission_bits("regin.txt"), 0644u);
  // Neither the 0600 of the link's target nor the link's own mode may reach the new file.
  EXPECT_EQ(permission_bits("cliente.tmr"), 0644u);
  EXPECT_EQ(permission_bits("elsewhere.txt"), 0600u);
}

// What a killed save leaves: its new file, as large as the file, unlocked.
// A user's own file beside it, such as ".dados.tmr.backup", is no leftover.
TEST_F(SafeFile, ASaveThatAsksRemovesWhatKilledSavesOfTheSameFileLeft) {
  TempFolder::write("dados.tmr", kOld);
  // The pattern is a dot, the file's name, ".~save-" and six letters or digits, compared without
  // regard to case, as the third name shows.
  for (const char* leftover :
       {".dados.tmr.~save-Ab3xZ9", ".dados.tmr.~save-000000", ".DADOS.TMR.~SAVE-qwerty"})
    TempFolder::write(leftover, kOld + kOld);
  // Each name misses the pattern in one way or is no regular file: five or seven characters at the
  // end, a hyphen among them, no leading dot, an X for the dot, another file's name, or no
  // "~save-" part. The last two fit the pattern, "folder" and "link01" being six characters long,
  // and are spared for being a folder and a link.
  const Names others = {".dados.tmr.~save-Ab3xZ",  ".dados.tmr.~save-Ab3xZ90",
                        ".dados.tmr.~save-Ab-xZ9", "dados.tmr.~save-Ab3xZ9",
                        ".dados.tmrX~save-Ab3xZ9", ".cliente.tmr.~save-Ab3xZ9",
                        ".dados.tmr.backup",       ".dados.tmr.Ab3xZ9",
                        ".dados.tmr.~save-folder", ".dados.tmr.~save-link01"};
  for (const auto& name : others)
    if (name != ".dados.tmr.~save-folder" && name != ".dados.tmr.~save-link01")
      TempFolder::write(name, kOld);
  fs::create_directory(".dados.tmr.~save-folder");
  fs::create_symlink("dados.tmr", ".dados.tmr.~save-link01");
  rtl::save_file("dados.tmr", kNew, rtl::Leftovers::Remove);
  Names expected = others;
  expected.insert("dados.tmr");
  EXPECT_EQ(folder.names(), expected);
  EXPECT_EQ(TempFolder::read("dados.tmr"), kNew);
}

// A document saved to a name the user picked, "bashrc" in his home folder:
// the files beside it are his, whatever their names look like.
TEST_F(SafeFile, ASaveThatDoesNotAskRemovesNothingBesideIt) {
  // The second name fits the leftover pattern for "bashrc" exactly, so it survives just because
  // save_file was not given Leftovers::Remove.
  const Names others = {".bashrc.backup", ".bashrc.~save-Ab3xZ9"};
  for (const auto& name : others) TempFolder::write(name, kOld);
  rtl::save_file("bashrc", kNew);
  Names expected = others;
  expected.insert("bashrc");
  EXPECT_EQ(folder.names(), expected);
}

TEST_F(SafeFile, ALeftoverOfAnotherUserIsKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user takes the superuser";
  TempFolder::write(".dados.tmr.~save-Ab3xZ9", kOld);
  // Name and type now match a leftover, and the owner is the one thing that tells it apart.
  ASSERT_EQ(::chown(".dados.tmr.~save-Ab3xZ9", 1, 1), 0);
  rtl::save_file("dados.tmr", kNew, rtl::Leftovers::Remove);
  EXPECT_EQ(folder.names(), (Names{".dados.tmr.~save-Ab3xZ9", "dados.tmr"}));
}

TEST_F(SafeFile, ASaveRunningInAnotherCopyIsLeftToFinish) {
  TempFolder::write("dados.tmr", kOld);
  // Both saves run in this one process, so the lock must also hold between two opens of the same
  // process, not just between processes.
  rtl::SafeFile running("dados.tmr");
  running.write(kNew);
  rtl::save_file("dados.tmr", kOld + kOld, rtl::Leftovers::Remove);
  EXPECT_EQ(folder.names().size(), 2u);  // the running save's new file is still there
  // The later commit wins: it replaces the doubled old content that the other save put there in
  // the meantime.
  running.commit();
  EXPECT_EQ(TempFolder::read("dados.tmr"), kNew);
  EXPECT_EQ(folder.names(), Names{"dados.tmr"});
}

// Another copy's clean-up in the moment between the creation of the new file
// and its lock takes the file for a leftover and removes it: the save makes
// another and succeeds.
TEST_F(SafeFile, ANewFileRemovedBeforeItsLockIsMadeAgain) {
  TempFolder::write("dados.tmr", kOld);
  Names met, left;
  // Runs inside save_file below, just before its first lock. The two sets record the folder before
  // and after the clean-up: two names at first, then dados.tmr alone.
  rtl::faults::before(Op::Lock, 1, [&] {
    met = folder.names();
    rtl::remove_save_leftovers("", "dados.tmr");
    left = folder.names();
  });
  rtl::save_file("dados.tmr", kNew, rtl::Leftovers::Remove);
  // Guards the test itself: had the hook run before the new file existed, the save would succeed
  // without having been disturbed.
  EXPECT_EQ(met.size(), 2u) << "the clean-up met no new file";
  EXPECT_EQ(left, Names{"dados.tmr"});
  EXPECT_EQ(TempFolder::read("dados.tmr"), kNew);
  EXPECT_EQ(folder.names(), Names{"dados.tmr"});
}

// Should every new file be removed before its lock, the save gives up after a
// few and fails, leaving the old file and nothing else.
TEST_F(SafeFile, ANewFileRemovedBeforeEveryLockEndsTheSave) {
  TempFolder::write("dados.tmr", kOld);
  int clean_ups = 0;
  // A planned hook runs once, so this one plans itself again for the next lock. It captures itself
  // by reference, which needs a named std::function that outlives the save.
  std::function<void()> clean_up = [&] {
    ++clean_ups;
    rtl::remove_save_leftovers("", "dados.tmr");
    rtl::faults::before(Op::Lock, 1, clean_up);
  };
  rtl::faults::before(Op::Lock, 1, clean_up);
  EXPECT_EQ(io_code_of([] { rtl::save_file("dados.tmr", kNew, rtl::Leftovers::Remove); }),
            rtl::io_code_from_errno(EEXIST));
  // More than one clean-up proves that the save tried again; the exact number of tries is left
  // open.
  EXPECT_GT(clean_ups, 1);
  EXPECT_EQ(TempFolder::read("dados.tmr"), kOld);
  EXPECT_EQ(folder.names(), Names{"dados.tmr"});
}

// A program this one starts must not inherit a running save's descriptors:
// it would hold the lock past the save and keep its clean-up from ever
// removing the file.
TEST_F(SafeFile, ARunningSavesDescriptorsCloseOnExec) {
  rtl::SafeFile running("dados.tmr");
  int descriptors = 0;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code not_a_link;
    const fs::path target = fs::read_symlink(entry.path(), not_a_link);
    // Skips descriptors that lead elsewhere, among them the one the iterator itself holds on
    // /proc/self/fd. rfind with position 0 tests for a prefix.
    if (not_a_link || target.filename().string().rfind(".dados.tmr.~save-", 0) != 0) continue;
    ++descriptors;
    const int fd = std::stoi(entry.path().filename().string());
    EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << "descriptor " << fd;
  }
  // Without this count the loop could match nothing and the test would pass without checking a
  // single flag.
  EXPECT_EQ(descriptors, 2) << "the file's own and the lock's";
}

// Two copies saving the same file over and over: each save's clean-up meets
// the other's new file, locked or in the moment before its lock, and must
// leave it; every save succeeds and nothing stays behind.
TEST_F(SafeFile, TwoCopiesSavingAtOnceNeverFailEachOther) {
  constexpr int kSaves = 300;
  std::atomic<int> failures{0};
  // io_code_of turns the library's error into a number inside the thread; an exception leaving a
  // thread's function would end the whole program. The counter is atomic because both threads add
  // to it.
  auto saver = [&failures](const std::string& bytes) {
    for (int i = 0; i < kSaves; ++i)
      if (io_code_of([&] { rtl::save_file("dados.tmr", bytes, rtl::Leftovers::Remove); }) != 0)
        ++failures;
  };
  std::thread first(saver, kOld);
  std::thread second(saver, kNew);
  first.join();
  second.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(folder.names(), Names{"dados.tmr"});
  // Which thread commits last is open, so either content will do, but it must be whole: 33 or 41
  // bytes, never a blend.
  const std::string last = TempFolder::read("dados.tmr");
  EXPECT_TRUE(last == kOld || last == kNew);
}

}  // namespace
