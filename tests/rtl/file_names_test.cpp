#include "platform/rtl/file_names.h"

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "platform/rtl/faults.h"
#include "rtl/in_temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

TEST_F(InTempFolder, ALowerCaseFileIsFoundByItsUpperCaseName) {
  TempFolder::write("regcab.txt", "x");
  EXPECT_TRUE(rtl::file_exists("REGCAB.TXT"));
  EXPECT_EQ(rtl::resolve_name("REGCAB.TXT"), "regcab.txt");
}

TEST_F(InTempFolder, AnyMixOfLetterCaseMatches) {
  TempFolder::write("RegOut.Txt", "x");
  EXPECT_TRUE(rtl::file_exists("regout.txt"));
  EXPECT_EQ(rtl::resolve_name("REGOUT.TXT"), "RegOut.Txt");
}

TEST_F(InTempFolder, AnExactSpellingWinsOverAnotherCase) {
  TempFolder::write("a.txt", "lower");
  TempFolder::write("A.TXT", "upper");
  EXPECT_EQ(rtl::resolve_name("A.TXT"), "A.TXT");
  EXPECT_EQ(rtl::resolve_name("a.txt"), "a.txt");
}

TEST_F(InTempFolder, AMissingNameKeepsTheProgramsSpelling) {
  EXPECT_FALSE(rtl::file_exists("regin.txt"));
  EXPECT_EQ(rtl::resolve_name("regin.txt"), "regin.txt");
}

TEST_F(InTempFolder, ANameThatOnlyStartsLikeTheFileDoesNotMatch) {
  TempFolder::write("regcab.txt.bak", "x");
  TempFolder::write("regcab.tx", "x");
  EXPECT_FALSE(rtl::file_exists("REGCAB.TXT"));
}

TEST_F(InTempFolder, AFolderNamedLikeTheFileIsNoFile) {
  fs::create_directory("REGCAB.TXT");
  fs::create_directory("regout.txt");
  EXPECT_FALSE(rtl::file_exists("REGCAB.TXT"));
  EXPECT_FALSE(rtl::file_exists("REGOUT.TXT"));
}

TEST_F(InTempFolder, DeletionIgnoresLetterCaseAndNeverFails) {
  TempFolder::write("TMP.TXT", "");
  rtl::delete_file("tmp.txt");
  EXPECT_EQ(folder.names(), Names{});
  rtl::delete_file("tmp.txt");
  fs::create_directory("tmp.txt");
  rtl::delete_file("tmp.txt");
  EXPECT_EQ(folder.names(), Names{"tmp.txt"});
}

TEST_F(InTempFolder, TheReadOnlyMarkIsTheOwnersMissingWritePermission) {
  TempFolder::write("cliente.tmr", "x");
  EXPECT_FALSE(rtl::is_marked_read_only("cliente.tmr"));
  fs::permissions("cliente.tmr",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_TRUE(rtl::is_marked_read_only("cliente.tmr"));
  EXPECT_FALSE(rtl::is_marked_read_only("missing.tmr"));
}

TEST_F(InTempFolder, AFullPathStartsAtTheCurrentFolder) {
  EXPECT_EQ(rtl::full_path("LEIAME.TXT"), (fs::current_path() / "LEIAME.TXT").string());
}

}  // namespace
