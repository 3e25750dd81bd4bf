/*
 * Checks file lookup that ignores letter case on a file system that does not, along with the
 * read-only mark and full paths. The tests create entries under bare names in the current folder,
 * then ask for them, often in another case. What counts as a file is decided by its kind as well
 * as its name.
 */
#include "platform/rtl/file_names.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "rtl/in_temp_folder.h"

namespace {

namespace fs = std::filesystem;

class FileNames : public InTempFolder {};

TEST_F(FileNames, ALowerCaseFileIsFoundByItsUpperCaseName) {
  TempFolder::write("regcab.txt", "x");
  EXPECT_TRUE(rtl::file_exists("REGCAB.TXT"));
  EXPECT_EQ(rtl::resolve_name("REGCAB.TXT"), "regcab.txt");
}

TEST_F(FileNames, AnyMixOfLetterCaseMatches) {
  TempFolder::write("RegOut.Txt", "x");
  EXPECT_TRUE(rtl::file_exists("regout.txt"));
  EXPECT_EQ(rtl::resolve_name("REGOUT.TXT"), "RegOut.Txt");
}

// Both spellings exist side by side, so taking the first match that ignores case would give one of
// them the wrong file.
TEST_F(FileNames, AnExactSpellingWinsOverAnotherCase) {
  TempFolder::write("a.txt", "lower");
  TempFolder::write("A.TXT", "upper");
  EXPECT_EQ(rtl::resolve_name("A.TXT"), "A.TXT");
  EXPECT_EQ(rtl::resolve_name("a.txt"), "a.txt");
}

// The name comes back unchanged, so a file created under it gets the spelling the caller asked
// for.
TEST_F(FileNames, AMissingNameKeepsTheProgramsSpelling) {
  EXPECT_FALSE(rtl::file_exists("regin.txt"));
  EXPECT_EQ(rtl::resolve_name("regin.txt"), "regin.txt");
}

// One neighbour is longer and one shorter than the name, so the whole name has to match.
TEST_F(FileNames, ANameThatOnlyStartsLikeTheFileDoesNotMatch) {
  TempFolder::write("regcab.txt.bak", "x");
  TempFolder::write("regcab.tx", "x");
  EXPECT_FALSE(rtl::file_exists("REGCAB.TXT"));
}

// One folder has the exact spelling and the other differs in case, so both ways of matching must
// reject folders.
TEST_F(FileNames, AFolderNamedLikeTheFileIsNoFile) {
  fs::create_directory("REGCAB.TXT");
  fs::create_directory("regout.txt");
  EXPECT_FALSE(rtl::file_exists("REGCAB.TXT"));
  EXPECT_FALSE(rtl::file_exists("REGOUT.TXT"));
}

// The links lead to a regular file, a device and nothing; the last entry is a named pipe. Only the
// first counts.
TEST_F(FileNames, OnlyARegularFileDirectlyOrThroughALinkIsAFile) {
  TempFolder::write("elsewhere.txt", "x");
  fs::create_symlink("elsewhere.txt", "regout.txt");
  fs::create_symlink("/dev/null", "regmed.txt");
  fs::create_symlink("missing.txt", "regdes.txt");
  ASSERT_EQ(::mkfifo("leiame.txt", 0644), 0);
  EXPECT_TRUE(rtl::file_exists("REGOUT.TXT"));
  for (const char* name : {"REGMED.TXT", "REGDES.TXT", "LEIAME.TXT"})
    EXPECT_FALSE(rtl::file_exists(name)) << name;
}

// A missing file counts as not marked.
TEST_F(FileNames, TheReadOnlyMarkIsTheOwnersMissingWritePermission) {
  TempFolder::write("cliente.tmr", "x");
  EXPECT_FALSE(rtl::is_marked_read_only("cliente.tmr"));
  fs::permissions("cliente.tmr",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_TRUE(rtl::is_marked_read_only("cliente.tmr"));
  EXPECT_FALSE(rtl::is_marked_read_only("missing.tmr"));
}

TEST_F(FileNames, AFullPathStartsAtTheCurrentFolder) {
  EXPECT_EQ(rtl::full_path("LEIAME.TXT"), (fs::current_path() / "LEIAME.TXT").string());
}

}  // namespace
