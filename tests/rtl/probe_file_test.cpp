#include "platform/rtl/probe_file.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "platform/rtl/faults.h"
#include "rtl/in_temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

TEST_F(InTempFolder, AnEmptyFileIsCreated) {
  EXPECT_EQ(rtl::create_empty_file("tmp.txt"), 0);
  EXPECT_EQ(folder.names(), Names{"tmp.txt"});
  EXPECT_EQ(fs::file_size("tmp.txt"), 0u);
}

TEST_F(InTempFolder, CreatingReplacesASymbolicLinkInsteadOfFollowingIt) {
  fs::create_directory("elsewhere");
  TempFolder::write("elsewhere/kept.txt", "not ours");
  fs::create_symlink("elsewhere/kept.txt", "tmp.txt");
  EXPECT_EQ(rtl::create_empty_file("tmp.txt"), 0);
  EXPECT_FALSE(fs::is_symlink("tmp.txt"));
  EXPECT_EQ(TempFolder::read("elsewhere/kept.txt"), "not ours");
}

TEST_F(InTempFolder, CreatingReportsTheCodeInsteadOfRaising) {
  rtl::faults::fail(rtl::faults::Op::Open, 1, EROFS);
  EXPECT_EQ(rtl::create_empty_file("tmp.txt"), 19);
  EXPECT_EQ(folder.names(), Names{});
  fs::create_directory("tmp.txt");
  EXPECT_EQ(rtl::create_empty_file("tmp.txt"), 5);
}

TEST_F(InTempFolder, CreatingInAFolderWithoutWritePermissionIsRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(rtl::create_empty_file("tmp.txt"), 5);
}

TEST_F(InTempFolder, APlannedFaultHitsOnlyItsOwnOperation) {
  rtl::faults::fail(rtl::faults::Op::Open, 2, EROFS);
  EXPECT_EQ(rtl::create_empty_file("a.txt"), 0);
  EXPECT_EQ(rtl::create_empty_file("b.txt"), 19);
  EXPECT_EQ(rtl::create_empty_file("c.txt"), 0);
  rtl::faults::fail(rtl::faults::Op::Open, 1, EROFS);
  rtl::faults::clear();
  EXPECT_EQ(rtl::create_empty_file("d.txt"), 0);
  EXPECT_EQ(folder.names(), (Names{"a.txt", "c.txt", "d.txt"}));
}

TEST_F(InTempFolder, OpeningForWritingChangesNothingInTheFile) {
  TempFolder::write("tmp.txt", "someone's notes");
  EXPECT_EQ(rtl::open_for_writing("TMP.TXT"), 0);
  EXPECT_EQ(TempFolder::read("tmp.txt"), "someone's notes");
  EXPECT_EQ(folder.names(), Names{"tmp.txt"});
}

TEST_F(InTempFolder, OpeningForWritingIsRefused) {
  EXPECT_EQ(rtl::open_for_writing("tmp.txt"), 2);
  TempFolder::write("tmp.txt", "kept");
  rtl::faults::fail(rtl::faults::Op::Open, 1, EROFS);
  EXPECT_EQ(rtl::open_for_writing("tmp.txt"), 19);
  fs::permissions("tmp.txt",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(rtl::open_for_writing("tmp.txt"), 5);
  EXPECT_EQ(TempFolder::read("tmp.txt"), "kept");
}

}  // namespace
