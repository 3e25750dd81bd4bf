/*
 * Checks that rtl::read_first_record returns exactly the first record of a file, found without
 * regard to case, or raises EInOutError with the right code. Files are written with whole, short
 * or several records, and the bytes returned are compared with the fill letter of the first.
 * Refusals come from the file itself or from faults planned just before the read.
 */
#include "platform/rtl/record_file.h"

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/rtl/errors.h"
#include "platform/rtl/faults.h"
#include "rtl/in_temp_folder.h"
#include "support/io_code.h"

namespace {

namespace fs = std::filesystem;

class RecordFile : public InTempFolder {};

// Serves both for making the records and for reading them, so kSize - 1 below is a file of 175
// bytes, one short of a record.
constexpr std::size_t kSize = 176;

std::string record_of(char fill) { return std::string(kSize, fill); }

TEST_F(RecordFile, TheFirstRecordIsReadWhole) {
  TempFolder::write("cliente.tmr", record_of('a'));
  EXPECT_EQ(rtl::read_first_record("cliente.tmr", kSize), record_of('a'));
}

TEST_F(RecordFile, OnlyTheFirstRecordOfALongerFileIsRead) {
  // The file holds 352 bytes, 176 of 'a' and then 176 of 'b'; a single 'b' in the result would
  // mean that the read went past the first record.
  TempFolder::write("CLIENTE.TMR", record_of('a') + record_of('b'));
  EXPECT_EQ(rtl::read_first_record("cliente.tmr", kSize), record_of('a'));
}

struct RefusalCase {
  const char* name;
  std::string bytes;
  bool read_only;
  int code;
  const char* message;
};

class RefusedRecord : public InTempFolder, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedRecord, RaisesTheLibrarysError) {
  TempFolder::write("cliente.tmr", GetParam().bytes);
  if (GetParam().read_only)
    fs::permissions("cliente.tmr",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  try {
    rtl::read_first_record("cliente.tmr", kSize);
    // The checks sit in the catch block, so without this line a read that wrongly succeeded would
    // pass unnoticed.
    FAIL() << "read a record";
  } catch (const rtl::EInOutError& error) {
    EXPECT_EQ(error.code(), GetParam().code);
    EXPECT_STREQ(error.what(), GetParam().message);
  }
}

// A short record is an error, never a shorter string. The read-only file holds a full record and
// is still refused with 5, although nothing is to be written to it.
INSTANTIATE_TEST_SUITE_P(
    ReadFirstRecord, RefusedRecord,
    ::testing::Values(RefusalCase{"a_file_one_byte_short", std::string(kSize - 1, 'a'), false, 100,
                                  "Read beyond end of file"},
                      RefusalCase{"an_empty_file", "", false, 100, "Read beyond end of file"},
                      RefusalCase{"a_file_marked_read_only", std::string(kSize, 'a'), true, 5,
                                  "File access denied"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordFile, AMissingRecordFileIsNotFound) {
  EXPECT_EQ(io_code_of([] { rtl::read_first_record("cliente.tmr", kSize); }), 2);
}

TEST_F(RecordFile, PlannedFaultsFailTheRecordRead) {
  TempFolder::write("cliente.tmr", record_of('a'));
  rtl::faults::fail(rtl::faults::Op::Open, 1, EACCES);
  EXPECT_EQ(io_code_of([] { rtl::read_first_record("cliente.tmr", kSize); }), 5);
  // The open fault planned above was used up by the call it failed, so this call gets past its
  // open and fails at the read. The last call, with nothing planned, succeeds.
  rtl::faults::fail(rtl::faults::Op::Read, 1, ENOSPC);
  EXPECT_EQ(io_code_of([] { rtl::read_first_record("cliente.tmr", kSize); }), 101);
  EXPECT_EQ(rtl::read_first_record("cliente.tmr", kSize), record_of('a'));
}

}  // namespace
