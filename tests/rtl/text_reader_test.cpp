/*
 * Checks how text is read from disk and split into lines. Most tests write exact bytes to a file
 * under a relative name and then read it through a line reader, through a whole-file read, or not
 * at all when the open itself must fail. Failures are seen as exceptions, whose numeric codes
 * io_code_of hands back for comparison. The last group splits text already in memory, where a lone
 * CR and a NUL count differently than they do in a file.
 */
#include "platform/rtl/text_reader.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/rtl/errors.h"
#include "platform/rtl/faults.h"
#include "rtl/in_temp_folder.h"
#include "support/io_code.h"

namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;

class TextReader : public InTempFolder {};

// Asks eof before each read, so an empty file or a lone Ctrl+Z gives no lines at all rather than
// one empty line.
Lines read_all(const std::string& name) {
  rtl::TextReader reader(name);
  Lines lines;
  while (!reader.eof()) lines.push_back(reader.read_line());
  // Closed by hand because close can itself raise, and the failure then reaches the test.
  reader.close();
  return lines;
}

// One file's bytes and the lines they must give; the name also becomes the test's name, so it
// holds just letters, digits and underscores.
struct LineCase {
  const char* name;
  std::string bytes;
  Lines lines;
};

class LineRules : public InTempFolder, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineRules, ReadsTheLinesOfTheFile) {
  TempFolder::write("regdes.txt", GetParam().bytes);
  EXPECT_EQ(read_all("regdes.txt"), GetParam().lines);
}

// CR LF and a lone LF end a line, while a CR without an LF after it vanishes: "1\r0\r\n20" gives
// "10" and "20". An end closes its line and opens no new one, so "10\r\n" would be one line and
// "10\r\n\r\n" is "10" and "". A closing Ctrl+Z is not part of the text. The s suffix keeps the
// NUL in the last case, where a plain literal would stop.
INSTANTIATE_TEST_SUITE_P(
    TextReader, LineRules,
    ::testing::Values(
        LineCase{"cr_lf_ends_a_line", "10,\"a\"\r\n20,\"b\"\r\n", {"10,\"a\"", "20,\"b\""}},
        LineCase{"lf_ends_a_line", "10\n20\n", {"10", "20"}},
        LineCase{"mixed_ends", "10\r\n20\n30\r\n", {"10", "20", "30"}},
        LineCase{"lone_cr_is_dropped", "1\r0\r\n20", {"10", "20"}},
        LineCase{"lone_cr_at_the_end_is_dropped", "10\r", {"10"}},
        LineCase{"cr_before_cr_lf_is_dropped", "10\r\r\n20", {"10", "20"}},
        LineCase{"last_line_without_its_end", "10\r\n20", {"10", "20"}},
        LineCase{"empty_line_in_between", "10\r\n\r\n20\r\n", {"10", "", "20"}},
        LineCase{"second_end_at_the_end_adds_an_empty_line", "10\r\n\r\n", {"10", ""}},
        LineCase{"ctrl_z_closing_the_last_line", "10\r\n20\x1a", {"10", "20"}},
        LineCase{"ctrl_z_after_the_last_end", "10\r\n\x1a", {"10"}},
        LineCase{"ctrl_z_alone", "\x1a", {}}, LineCase{"only_a_line_end", "\r\n", {""}},
        LineCase{"bytes_pass_unchanged",
                 "Cota\xe7\xe3o \xe9 \x80 \xff\r\n"s + "a\0b"s,
                 {"Cota\xe7\xe3o \xe9 \x80 \xff", "a\0b"s}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextReader, AnEmptyFileIsAtItsEndAtOnce) {
  TempFolder::write("dados.tmr", "");
  rtl::TextReader reader("dados.tmr");
  EXPECT_TRUE(reader.eof());
  EXPECT_EQ(reader.read_line(), "");
}

// Reading on after the end is no error: it repeats the empty line, so a caller must ask eof to
// tell it from a real empty line.
TEST_F(TextReader, ReadingPastTheEndGivesEmptyLines) {
  TempFolder::write("dados.tmr", "10\r\n");
  rtl::TextReader reader("dados.tmr");
  EXPECT_EQ(reader.read_line(), "10");
  EXPECT_TRUE(reader.eof());
  EXPECT_EQ(reader.read_line(), "");
  EXPECT_EQ(reader.read_line(), "");
  EXPECT_TRUE(reader.eof());
}

TEST_F(TextReader, FindsTheFileWhateverItsLetterCase) {
  TempFolder::write("regdes.txt", "10,\"a\"\r\n");
  EXPECT_EQ(read_all("REGDES.TXT"), Lines{"10,\"a\""});
}

// A missing file must raise, not read as empty; the code is 2 and the message is fixed text.
TEST_F(TextReader, OpeningAMissingFileRaisesFileNotFound) {
  try {
    rtl::TextReader reader("dados.tmr");
    FAIL() << "opened a missing file";
  } catch (const rtl::EInOutError& error) {
    EXPECT_EQ(error.code(), 2);
    EXPECT_STREQ(error.what(), "File not found");
  }
}

TEST_F(TextReader, OpeningAFolderRaisesAccessDenied) {
  std::filesystem::create_directory("dados.tmr");
  EXPECT_EQ(io_code_of([] { rtl::TextReader reader("dados.tmr"); }), 5);
}

// Each fault is planned just before the operation it should hit and is used up by it, so the open
// that follows the refused one succeeds. EACCES comes out as 5, the same code a folder gives, and
// ENOSPC as 101 for both read and close.
TEST_F(TextReader, PlannedFaultsFailTheirOperation) {
  TempFolder::write("dados.tmr", "10\r\n20\r\n");
  rtl::faults::fail(rtl::faults::Op::Open, 1, EACCES);
  EXPECT_EQ(io_code_of([] { rtl::TextReader reader("dados.tmr"); }), 5);

  rtl::TextReader reader("dados.tmr");
  // The count of 2 lets the first line through and fails the second, though the file holds both.
  rtl::faults::fail(rtl::faults::Op::Read, 2, ENOSPC);
  EXPECT_EQ(reader.read_line(), "10");
  EXPECT_EQ(io_code_of([&] { reader.read_line(); }), 101);

  rtl::faults::fail(rtl::faults::Op::Close, 1, ENOSPC);
  EXPECT_EQ(io_code_of([&] { reader.close(); }), 101);
}

// A second close raises 103 just as a read does, so close may not be repeated as a harmless step.
TEST_F(TextReader, AClosedFileIsNotOpen) {
  TempFolder::write("dados.tmr", "10\r\n");
  rtl::TextReader reader("dados.tmr");
  reader.close();
  EXPECT_EQ(io_code_of([&] { reader.read_line(); }), 103);
  EXPECT_EQ(io_code_of([&] { reader.close(); }), 103);
}

// The whole-file read raises another type than the line reader, and its message carries the full
// path even though the caller gave a bare name.
TEST_F(TextReader, AWholeFileThatCannotBeOpenedNamesItsFullPath) {
  const std::string path = (std::filesystem::current_path() / "LEIAME.TXT").string();
  try {
    rtl::read_whole_file("LEIAME.TXT");
    FAIL() << "read a missing file";
  } catch (const rtl::EFOpenError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot open file \"" + path + "\". " + std::strerror(ENOENT));
  }
}

TEST_F(TextReader, AWholeFileIsReadByteForByte) {
  // Holds what the line reader would drop or cut: a lone CR, a Ctrl+Z and a NUL. None may be
  // changed here.
  const std::string bytes = "Ajuda\r\nlinha\rdois\n\x1a"s + "\0fim"s;
  TempFolder::write("leiame.txt", bytes);
  EXPECT_EQ(rtl::read_whole_file("LEIAME.TXT"), bytes);
}

struct ListCase {
  const char* name;
  std::string text;
  Lines lines;
};

class ListLines : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListLines, SplitsLoadedText) {
  Lines lines;
  // The callback gets a view, so each line is copied into a string before it is kept.
  rtl::split_list_lines(GetParam().text, [&](std::string_view line) { lines.emplace_back(line); });
  EXPECT_EQ(lines, GetParam().lines);
}

// Unlike in a file, a lone CR ends a line here, so "a\n\rb" is "a", "" and "b". A NUL ends the
// whole text: "a\r\nb\0c\r\nd" stops after "b", and the lines behind it are lost.
INSTANTIATE_TEST_SUITE_P(
    StringList, ListLines,
    ::testing::Values(ListCase{"cr_lf_ends_a_line", "a\r\nb\r\n", {"a", "b"}},
                      ListCase{"lone_cr_ends_a_line", "a\rb", {"a", "b"}},
                      ListCase{"lone_lf_ends_a_line", "a\nb", {"a", "b"}},
                      ListCase{"lf_cr_is_two_ends", "a\n\rb", {"a", "", "b"}},
                      ListCase{"end_at_the_very_end_adds_no_line", "a\r\n", {"a"}},
                      ListCase{"second_end_adds_an_empty_line", "a\r\n\r\n", {"a", ""}},
                      ListCase{"nul_ends_the_text", "a\r\nb"s + "\0c\r\nd"s, {"a", "b"}},
                      ListCase{"empty_text", "", {}}, ListCase{"only_a_line_end", "\r\n", {""}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
