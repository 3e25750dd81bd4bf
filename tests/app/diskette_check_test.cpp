/*
 * Tests the start-up check of the delivered files and of whether the medium can be written to.
 * Each test fills a temporary folder, may arrange for the probe file to be refused, calls
 * diskette_ok() and compares three outcomes: its result, the boxes shown and the input/output code
 * raised. The table of cases covers missing files, letter case and refusals by errno; the separate
 * tests cover permissions, existing probe files, FIFOs and links. Scripted modals record the
 * boxes, so that no test waits for a user.
 */
#include "app/diskette_check.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/startup_boxes.h"
#include "data/diskette_files.h"
#include "data/header_line.h"
#include "platform/rtl/faults.h"
#include "support/fault_guard.h"
#include "support/fifo.h"
#include "support/io_code.h"
#include "support/scripted_modals.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

const Names kDelivered = {"REGOUT.TXT", "REGCAB.TXT", "REGMED.TXT", "REGDES.TXT", "LEIAME.TXT"};

// Keeps the delivery order; a name that is not in the list removes nothing and gives all five.
Names delivered_without(const std::string& missing) {
  Names names;
  for (const auto& name : kDelivered)
    if (name != missing) names.push_back(name);
  return names;
}

// One row of the table: how the folder is prepared, then what the checks must do with it. When
// `raised` is not 0, `ok` is not compared.
struct FolderCase {
  const char* name;
  Names files;
  Names folders;
  std::optional<int> probe_errno;  // the medium refuses the probe with this
  std::vector<Box> boxes;
  bool ok;
  int raised;  // the input/output code that ends the checks, 0 for none
};

class DisketteCheck : public ::testing::TestWithParam<FolderCase> {
 protected:
  FaultGuard fault_guard;

  TempFolder folder;
  ScriptedModals modals;
};

TEST_P(DisketteCheck, ShowsTheBoxesOfItsOutcome) {
  const FolderCase& c = GetParam();
  for (const auto& name : c.files) TempFolder::write(name, "x\r\n");
  for (const auto& name : c.folders) fs::create_directory(name);
  // Armed after the folder is filled and just before the call it is meant for.
  if (c.probe_errno) rtl::faults::fail(rtl::faults::Op::Open, 1, *c.probe_errno);

  // Stays false if diskette_ok() raises, as no value is returned then; the result is therefore
  // compared only in rows that expect no code.
  bool ok = false;
  EXPECT_EQ(io_code_of([&] { ok = diskette_ok(); }), c.raised);
  if (c.raised == 0) {
    EXPECT_EQ(ok, c.ok);
  }
  // Compared even when a code is raised: a missing file must have shown its box before the refused
  // probe ends the checks with 103.
  EXPECT_EQ(boxes_of(modals.messages), c.boxes);
  // Asks for a regular file rather than for any entry, because one row puts a folder named
  // "tmp.txt" there, and that folder may stay.
  EXPECT_FALSE(fs::is_regular_file("tmp.txt"));
}

// Builds the row for one absent file: the probe succeeds, so the missing-file box is the sole box
// and the result is false without a code.
const auto kMissing = [](const char* row, const char* file) {
  return FolderCase{row, delivered_without(file), {}, std::nullopt, {kMissingFileBox}, false, 0};
};

// The refusals fall into two kinds: EROFS shows the write-protected box and returns false, while
// EACCES and ENOSPC show no box of their own and raise 103. The row names become test names, so
// they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    StartUp, DisketteCheck,
    ::testing::Values(
        FolderCase{"all_five_files", kDelivered, {}, std::nullopt, {}, true, 0},
        kMissing("no_product_list", "REGOUT.TXT"), kMissing("no_header", "REGCAB.TXT"),
        kMissing("no_units_of_measure", "REGMED.TXT"),
        kMissing("no_description_lines", "REGDES.TXT"), kMissing("no_help_text", "LEIAME.TXT"),
        FolderCase{"no_file_at_all", {}, {}, std::nullopt, {kMissingFileBox}, false, 0},
        FolderCase{"lower_case_names",
                   {"regout.txt", "regcab.txt", "regmed.txt", "regdes.txt", "leiame.txt"},
                   {},
                   std::nullopt,
                   {},
                   true,
                   0},
        FolderCase{"a_folder_named_like_the_header",
                   delivered_without("REGCAB.TXT"),
                   {"REGCAB.TXT"},
                   std::nullopt,
                   {kMissingFileBox},
                   false,
                   0},
        // The test reaches the entry that the header's reader would open.
        FolderCase{"a_folder_beside_the_header_spelled_as_the_reader_spells_it",
                   kDelivered,
                   {"regcab.txt"},
                   std::nullopt,
                   {kMissingFileBox},
                   false,
                   0},
        FolderCase{"write_protected", kDelivered, {}, EROFS, {kWriteProtectedBox}, false, 0},
        FolderCase{"write_protected_and_a_file_missing",
                   delivered_without("LEIAME.TXT"),
                   {},
                   EROFS,
                   {kMissingFileBox, kWriteProtectedBox},
                   false,
                   0},
        FolderCase{"files_cannot_be_created", kDelivered, {}, EACCES, {}, false, 103},
        FolderCase{"medium_full", kDelivered, {}, ENOSPC, {}, false, 103},
        FolderCase{"files_cannot_be_created_and_a_file_missing",
                   delivered_without("REGOUT.TXT"),
                   {},
                   EACCES,
                   {kMissingFileBox},
                   false,
                   103},
        FolderCase{"a_folder_named_like_the_probe",
                   kDelivered,
                   {"tmp.txt"},
                   std::nullopt,
                   {},
                   false,
                   103}),
    [](const auto& info) { return std::string(info.param.name); });

class DisketteProbe : public ::testing::Test {
 protected:
  // Runs after the members below are constructed, so the temporary folder already exists when the
  // five files are written.
  DisketteProbe() {
    for (const auto& name : kDelivered) TempFolder::write(name, "x\r\n");
  }
  FaultGuard fault_guard;

  TempFolder folder;
  ScriptedModals modals;
};

// The delivered files stay readable: only the probe is refused.
TEST_F(DisketteProbe, AFolderWithoutWritePermissionEndsTheChecks) {
  // Has to follow the fixture's writing of the files, as the folder takes no new ones afterwards.
  readable_by_all_writable_by_none(folder.path());
  // The callback hands back a single number, so a box shown is reported by a value that cannot be
  // taken for the expected 103.
  const int kABoxWasShown = 254;
  EXPECT_EQ(as_unprivileged([this] {
              const int code = io_code_of([] { diskette_ok(); });
              return modals.messages.empty() ? code : kABoxWasShown;
            }),
            103);
  EXPECT_TRUE(modals.messages.empty());
}

TEST_F(DisketteProbe, LeavesAnExistingTmpFileAsItWas) {
  // The upper-case name differs from the probe's "tmp.txt", so the test can tell the user's file,
  // which must keep its text, from a probe left behind.
  TempFolder::write("TMP.TXT", "notas do fornecedor");
  EXPECT_TRUE(diskette_ok());
  EXPECT_EQ(TempFolder::read("TMP.TXT"), "notas do fornecedor");
  EXPECT_FALSE(fs::exists("tmp.txt"));
  EXPECT_TRUE(modals.messages.empty());
}

TEST_F(DisketteProbe, AnExistingTmpFileStillFindsAWriteProtectedMedium) {
  TempFolder::write("tmp.txt", "notas");
  // Set after the user's file is written. The refusal must still be noticed though the probe's
  // name is already taken, and the file must keep its text.
  rtl::faults::fail(rtl::faults::Op::Open, 1, EROFS);
  EXPECT_FALSE(diskette_ok());
  EXPECT_EQ(boxes_of(modals.messages), std::vector<Box>{kWriteProtectedBox});
  EXPECT_EQ(TempFolder::read("tmp.txt"), "notas");
}

// A FIFO at the name the header's reader opens, beside a regular file in
// another letter case: the check meets the FIFO the reader would meet, counts
// it as missing, and neither waits on it.
TEST_F(DisketteProbe, ADeliveredNameThatIsNoRegularFileCountsAsMissing) {
  Fifo fifo(kHeaderFile);
  EXPECT_FALSE(diskette_ok());
  EXPECT_EQ(boxes_of(modals.messages), std::vector<Box>{kMissingFileBox});
  // Calls the reader itself on the same FIFO: it has to fail with a code instead of blocking until
  // someone writes.
  EXPECT_NE(io_code_of([] { read_header_line(); }), 0);
  EXPECT_FALSE(fifo.waited_on());
}

// A "tmp.txt" that the probe cannot use is the user's: it stays, and the
// start-up ends as for a folder of that name.
TEST_F(DisketteProbe, AProbeNameThatIsNoRegularFileEndsTheChecksAndStays) {
  {
    // The inner block ends the Fifo object before the name is used again for the links.
    Fifo fifo("tmp.txt");
    EXPECT_EQ(io_code_of([] { diskette_ok(); }), 103);
    EXPECT_FALSE(fifo.waited_on());
    EXPECT_EQ(fs::status("tmp.txt").type(), fs::file_type::fifo);
  }
  // Clears the name if it is still there, since create_symlink throws on an existing entry; remove
  // merely returns an error when there is nothing to delete.
  std::remove("tmp.txt");
  for (const char* target : {".", "elsewhere/none"}) {  // a folder, nothing
    fs::create_symlink(target, "tmp.txt");
    EXPECT_EQ(io_code_of([] { diskette_ok(); }), 103) << target;
    // Looks at the link itself and not at its target, so it also holds for the link that leads
    // nowhere.
    EXPECT_TRUE(fs::is_symlink("tmp.txt")) << target;
    std::remove("tmp.txt");
  }
  EXPECT_TRUE(modals.messages.empty());
}

}  // namespace
