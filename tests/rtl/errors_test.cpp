/*
 * Pins down how failures become library errors: an errno value is translated to an I/O code, and a
 * code to the message its exception carries. Both steps are tested as tables, one row per case.
 * The file-opening error is checked apart, since it builds its text from a path and an errno value
 * directly.
 */
#include "platform/rtl/errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

struct MessageCase {
  const char* name;
  int code;
  const char* message;
};

class IoMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(IoMessages, TheErrorCarriesItsCodeAndMessage) {
  const rtl::EInOutError error(GetParam().code);
  EXPECT_EQ(error.code(), GetParam().code);
  EXPECT_STREQ(error.what(), GetParam().message);
  EXPECT_EQ(rtl::io_error_message(GetParam().code), GetParam().message);
}

// Codes without a text of their own fall back to "I/O error" and the number, as 103, 19 and 3 do
// here.
INSTANTIATE_TEST_SUITE_P(
    EInOutError, IoMessages,
    ::testing::Values(MessageCase{"file_not_found", 2, "File not found"},
                      MessageCase{"file_access_denied", 5, "File access denied"},
                      MessageCase{"read_beyond_end_of_file", 100, "Read beyond end of file"},
                      MessageCase{"disk_full", 101, "Disk full"},
                      MessageCase{"file_not_open", 103, "I/O error 103"},
                      MessageCase{"write_protected", 19, "I/O error 19"},
                      MessageCase{"path_not_found", 3, "I/O error 3"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrnoCase {
  const char* name;
  int err;
  int code;
};

class ErrnoCodes : public ::testing::TestWithParam<ErrnoCase> {};

TEST_P(ErrnoCodes, TheSystemsErrorBecomesTheLibrarysCode) {
  EXPECT_EQ(rtl::io_code_from_errno(GetParam().err), GetParam().code);
}

// On Linux ENETDOWN is 100 and ENETUNREACH 101, the library's codes for reading past the end and a
// full disk. Adding 1000 gives 1100 and 1101, so neither is mistaken for those. EFBIG keeps its
// own number.
INSTANTIATE_TEST_SUITE_P(
    Errno, ErrnoCodes,
    ::testing::Values(
        ErrnoCase{"no_error", 0, 0}, ErrnoCase{"no_such_file", ENOENT, 2},
        ErrnoCase{"not_a_folder_on_the_path", ENOTDIR, 3},
        ErrnoCase{"permission_denied", EACCES, 5}, ErrnoCase{"operation_not_permitted", EPERM, 5},
        ErrnoCase{"is_a_folder", EISDIR, 5}, ErrnoCase{"read_only_file_system", EROFS, 19},
        ErrnoCase{"no_space_left", ENOSPC, 101}, ErrnoCase{"quota_exceeded", EDQUOT, 101},
        ErrnoCase{"file_too_large_passes_as_it_is", EFBIG, EFBIG},
        ErrnoCase{"input_output_error_is_a_medium_not_ready", EIO, 21},
        ErrnoCase{"no_medium_is_not_ready", ENOMEDIUM, 21},
        ErrnoCase{"network_down_does_not_read_as_read_beyond_end", ENETDOWN, 1000 + ENETDOWN},
        ErrnoCase{"network_unreachable_does_not_read_as_disk_full", ENETUNREACH,
                  1000 + ENETUNREACH}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EFOpenError, NamesThePathAndTheReason) {
  const rtl::EFOpenError error("/disquete/LEIAME.TXT", ENOENT);
  EXPECT_STREQ(error.what(),
               "Cannot open file \"/disquete/LEIAME.TXT\". No such file or directory");
}

}  // namespace
