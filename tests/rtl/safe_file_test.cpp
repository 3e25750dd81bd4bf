#include "platform/rtl/safe_file.h"

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "platform/rtl/errors.h"
#include "platform/rtl/faults.h"
#include "rtl/in_temp_folder.h"
#include "support/io_code.h"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;
using rtl::faults::Op;

const std::string kOld = "1,Papel A4,Resma,10.00,,0.0000,\r\n";
const std::string kNew = "1,Papel A4,Resma,10.00,TAMIREL,12.5000,\r\n";

// Writes the new content in two pieces, so that a fault can hit either write.
void save_in_two_writes(const std::string& name) {
  rtl::SafeFile file(name);
  file.write(kNew.substr(0, 10));
  file.write(kNew.substr(10));
  file.commit();
}

TEST_F(InTempFolder, ASaveCreatesTheFileWithExactlyItsBytes) {
  save_in_two_writes("dados.tmr");
  EXPECT_EQ(TempFolder::read("dados.tmr"), kNew);
  EXPECT_EQ(folder.names(), Names{"dados.tmr"});
}

TEST_F(InTempFolder, ASaveReplacesTheOldFileWhole) {
  TempFolder::write("dados.tmr", kOld + kOld + kOld);
  rtl::save_file("dados.tmr", kNew);
  EXPECT_EQ(TempFolder::read("dados.tmr"), kNew);
  EXPECT_EQ(folder.names(), Names{"dados.tmr"});
}

TEST_F(InTempFolder, WrittenLinesEndWithCrLf) {
  rtl::SafeFile file("regin.txt");
  file.write_line("1,12.5000,\"TAMIREL\",10.00");
  file.write_line("");
  file.commit();
  EXPECT_EQ(TempFolder::read("regin.txt"), "1,12.5000,\"TAMIREL\",10.00\r\n\r\n");
}

TEST_F(InTempFolder, AnExistingFileKeepsItsSpelling) {
  TempFolder::write("regcab.txt", kOld);
  rtl::save_file("REGCAB.TXT", kNew);
  EXPECT_EQ(folder.names(), Names{"regcab.txt"});
  EXPECT_EQ(TempFolder::read("regcab.txt"), kNew);
}

TEST_F(InTempFolder, ASaveThatIsNotCommittedChangesNothing) {
  TempFolder::write("dados.tmr", kOld);
  {
    rtl::SafeFile file("dados.tmr");
    file.write(kNew);
  }
  EXPECT_EQ(TempFolder::read("dados.tmr"), kOld);
  EXPECT_EQ(folder.names(), Names{"dados.tmr"});
}

struct FaultCase {
  const char* name;
  Op op;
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

INSTANTIATE_TEST_SUITE_P(
    SafeFile, FailedSave,
    ::testing::Values(FaultCase{"at_its_open_on_a_write_protected_medium", Op::Open, 1, EROFS, 19},
                      FaultCase{"at_its_open_in_a_locked_folder", Op::Open, 1, EACCES, 5},
                      FaultCase{"at_its_first_write_on_a_full_disk", Op::Write, 1, ENOSPC, 101},
                      FaultCase{"at_its_second_write_on_a_full_disk", Op::Write, 2, ENOSPC, 101},
                      FaultCase{"at_its_close_on_a_removed_medium", Op::Close, 1, EIO,
                                rtl::io_code_from_errno(EIO)}),
    [](const auto& info) { return std::string(info.param.name); });

// A real write failure: the file size limit makes the system refuse the bytes
// past it, as a full medium would.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_handler_);
  }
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
    FileSizeLimit limit(1000);
    code = io_code_of([&] { rtl::save_file("dados.tmr", content); });
  }
  EXPECT_EQ(code, rtl::io_code_from_errno(EFBIG));
  EXPECT_EQ(TempFolder::read("dados.tmr"), kOld);
  EXPECT_EQ(folder.names(), Names{"dados.tmr"});
}

INSTANTIATE_TEST_SUITE_P(SafeFile, RefusedWrite,
                         ::testing::Values(SizeCase{"while_writing_a_large_file", 200000},
                                           SizeCase{"while_committing_a_small_file", 5000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InTempFolder, AFileMarkedReadOnlyIsRefusedEvenForTheSuperuser) {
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

TEST_F(InTempFolder, AFolderAtTheNameIsRefused) {
  fs::create_directory("regin.txt");
  EXPECT_EQ(io_code_of([] { rtl::save_file("regin.txt", kNew); }), 5);
  EXPECT_TRUE(fs::is_directory("regin.txt"));
  EXPECT_EQ(folder.names(), Names{"regin.txt"});
}

TEST_F(InTempFolder, ASymbolicLinkAtTheNameIsReplacedNotWrittenThrough) {
  fs::create_directory("elsewhere");
  TempFolder::write("elsewhere/precious.txt", kOld);
  fs::create_symlink("elsewhere/precious.txt", "dados.tmr");
  rtl::save_file("dados.tmr", kNew);
  EXPECT_FALSE(fs::is_symlink("dados.tmr"));
  EXPECT_EQ(TempFolder::read("dados.tmr"), kNew);
  EXPECT_EQ(TempFolder::read("elsewhere/precious.txt"), kOld);
  EXPECT_EQ(folder.names(), (Names{"dados.tmr", "elsewhere"}));
}

TEST_F(InTempFolder, ALinkToAReadOnlyFileOrAFolderIsReplacedToo) {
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

TEST_F(InTempFolder, ADanglingSymbolicLinkIsReplacedToo) {
  fs::create_symlink("/nonexistent/place/regin.txt", "regin.txt");
  rtl::save_file("regin.txt", kNew);
  EXPECT_FALSE(fs::is_symlink("regin.txt"));
  EXPECT_EQ(TempFolder::read("regin.txt"), kNew);
}

}  // namespace
