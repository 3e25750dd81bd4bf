/*
 * Runs rtl::probe_by_file on a name in a fresh folder and checks two results: the code it returns
 * and what the folder holds afterwards. A probe that succeeds gives 0, a refused one gives a
 * number such as 5 or 19 and raises nothing. Some refusals come from the system, through
 * permissions, folders, devices or a FIFO; others are planned through rtl::faults just before the
 * call they are to hit. The second half puts something at the name first and checks that the probe
 * leaves it there, or copes when it vanishes halfway.
 */
#include "platform/rtl/probe_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "platform/rtl/faults.h"
#include "rtl/in_temp_folder.h"
#include "support/fifo.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

class ProbeFile : public InTempFolder {};

TEST_F(ProbeFile, TheProbeCreatesItsFileAndLeavesNoTrace) {
  // Nothing stands at the name beforehand, so the 0 needs a file to be created, and the empty set
  // below shows that the probe removed it again.
  EXPECT_EQ(rtl::probe_by_file("tmp.txt"), 0);
  EXPECT_EQ(folder.names(), Names{});
}

struct RefusalCase {
  // Becomes the end of the test's name, so it may hold just letters, digits and underscores and
  // must differ between cases.
  const char* name;
  // The errno planned for the open; code is what the probe must return for it, as EROFS gives 19.
  int err;
  int code;
};

class RefusedProbe : public InTempFolder, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedProbe, ReportsTheCodeInsteadOfRaisingAndCreatesNothing) {
  // The 1 counts opens from this plan on, so the probe's first open fails. The call below stands
  // outside any try block: an error raised instead of returned would fail the test.
  rtl::faults::fail(rtl::faults::Op::Open, 1, GetParam().err);
  EXPECT_EQ(rtl::probe_by_file("tmp.txt"), GetParam().code);
  EXPECT_EQ(folder.names(), Names{});
}

INSTANTIATE_TEST_SUITE_P(Probe, RefusedProbe,
                         ::testing::Values(RefusalCase{"write_protected", EROFS, 19},
                                           RefusalCase{"access_denied", EACCES, 5},
                                           RefusalCase{"medium_full", ENOSPC, 101}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProbeFile, TheProbeInAFolderWithoutWritePermissionIsRefused) {
  // Here the refusal is the system's own. The probe has to run without privileges, because the
  // superuser may create files in a folder whatever its permission bits say.
  readable_by_all_writable_by_none(folder.path());
  EXPECT_EQ(as_unprivileged([] { return rtl::probe_by_file("tmp.txt"); }), 5);
  EXPECT_EQ(folder.names(), Names{});
}

TEST_F(ProbeFile, AnExistingFileIsOpenedForWritingAndLeftAsItWas) {
  // The file is stored in upper case and probed in lower case, so the probe must find it without
  // regard to case. Unchanged text shows that it was neither emptied nor removed, and the single
  // name in the folder that no second spelling was made.
  TempFolder::write("TMP.TXT", "someone's notes");
  EXPECT_EQ(rtl::probe_by_file("tmp.txt"), 0);
  EXPECT_EQ(TempFolder::read("TMP.TXT"), "someone's notes");
  EXPECT_EQ(folder.names(), Names{"TMP.TXT"});

  // An existing file does not hide a write-protected medium. The probe above has already done its
  // opens, and the count starts afresh with this plan.
  rtl::faults::fail(rtl::faults::Op::Open, 1, EROFS);
  EXPECT_EQ(rtl::probe_by_file("tmp.txt"), 19);
  // The probe keeps the test's own rights here, and 5 is expected even if those are the
  // superuser's, whom the system would let write to a read-only file.
  fs::permissions("TMP.TXT",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(rtl::probe_by_file("tmp.txt"), 5);
  EXPECT_EQ(TempFolder::read("TMP.TXT"), "someone's notes");
}

// What stands at the name is not the probe's: whatever it is, it stays, and
// nothing behind a link changes.
struct ForeignEntryCase {
  const char* name;
  // Puts the entry at "tmp.txt". It is a plain function pointer, so the lambdas given for it
  // cannot capture anything; they work on the current folder by relative names.
  void (*make)();
  int code;
};

class ForeignEntry : public InTempFolder, public ::testing::WithParamInterface<ForeignEntryCase> {};

TEST_P(ForeignEntry, IsNeverRemoved) {
  // The link targets are made before make() runs, so that a link into "elsewhere" has something
  // behind it that could be harmed.
  fs::create_directory("elsewhere");
  TempFolder::write("elsewhere/kept.txt", "not ours");
  GetParam().make();
  struct stat before;
  // lstat looks at the entry itself. stat would follow the links, compare their targets instead
  // and fail on the dangling one.
  ASSERT_EQ(::lstat("tmp.txt", &before), 0);
  EXPECT_EQ(rtl::probe_by_file("tmp.txt"), GetParam().code);
  struct stat after;
  ASSERT_EQ(::lstat("tmp.txt", &after), 0);
  // The same inode and mode mean that the entry is still the one made above, of the same type and
  // with the same permissions, not a new one under its name.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(TempFolder::read("elsewhere/kept.txt"), "not ours");
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(folder.names(), (Names{"elsewhere", "tmp.txt"}));
}

// A link to a writable file counts as a success, since the file behind it can be opened. The
// dangling link gives 2, the code for a file not found, because the name is taken but leads
// nowhere.
INSTANTIATE_TEST_SUITE_P(
    Probe, ForeignEntry,
    ::testing::Values(ForeignEntryCase{"a_link_to_a_file",
                                       [] { fs::create_symlink("elsewhere/kept.txt", "tmp.txt"); },
                                       0},
                      ForeignEntryCase{"a_link_to_a_folder",
                                       [] { fs::create_symlink("elsewhere", "tmp.txt"); }, 5},
                      ForeignEntryCase{"a_dangling_link",
                                       [] { fs::create_symlink("elsewhere/none", "tmp.txt"); }, 2},
                      ForeignEntryCase{"a_folder", [] { fs::create_directory("tmp.txt"); }, 5},
                      ForeignEntryCase{"a_link_to_a_device",
                                       [] { fs::create_symlink("/dev/null", "tmp.txt"); }, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProbeFile, AFifoAtTheNameIsRefusedWithoutWaiting) {
  Fifo fifo("tmp.txt");
  // Opening a FIFO for writing normally blocks until a reader comes, and none does here, so a
  // probe that used a plain open would hang the test.
  EXPECT_EQ(rtl::probe_by_file("tmp.txt"), 5);
  EXPECT_FALSE(fifo.waited_on());
  EXPECT_EQ(fs::status("tmp.txt").type(), fs::file_type::fifo);
}

// Two copies starting together: the other copy's probe file, met at the
// name, is gone by the time this probe opens it.
class VanishedProbeFile : public InTempFolder, public ::testing::WithParamInterface<int> {};

TEST_P(VanishedProbeFile, IsReplacedByTheProbesOwn) {
  TempFolder::write("tmp.txt", "");
  // The parameter picks the open that the removal precedes. With 1 the file is gone before the
  // probe's first open; with 2 the first open still meets it and the second finds nothing. Either
  // way the probe must end with 0 and leave an empty folder.
  rtl::faults::before(rtl::faults::Op::Open, GetParam(), [] { std::remove("tmp.txt"); });
  EXPECT_EQ(rtl::probe_by_file("tmp.txt"), 0);
  EXPECT_EQ(folder.names(), Names{});
}

INSTANTIATE_TEST_SUITE_P(Probe, VanishedProbeFile, ::testing::Values(1, 2), [](const auto& info) {
  return info.param == 1 ? std::string("before_the_creation") : std::string("before_the_open");
});

}  // namespace
