// A save never sets the file-creation mask, not even for a moment: a file that
// another thread creates in that moment would get the wrong mode. The mask is
// set only through this stand-in for the system's call, which counts the calls.
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

#include "platform/rtl/safe_file.h"
#include "rtl/in_temp_folder.h"

namespace {
std::atomic<int> umask_calls{0};
}  // namespace

extern "C" mode_t umask(mode_t mask) noexcept {
  ++umask_calls;
  return static_cast<mode_t>(::syscall(SYS_umask, mask));
}

namespace {

class CreationMask : public InTempFolder {};

mode_t permission_bits(const std::string& name) {
  struct stat st;
  return ::lstat(name.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST_F(CreationMask, ASaveOfANewFileNeverSetsTheCreationMask) {
  const int calls_at_start = umask_calls;
  const mode_t mask = ::umask(027);
  ASSERT_EQ(umask_calls, calls_at_start + 1) << "the stand-in is not the one called";
  // Where the system does not show the mask, the first save may read it once.
  rtl::save_file("cliente.tmr", "first");
  const int calls_before = umask_calls;
  rtl::save_file("regin.txt", "1,12.5000,\"TAMIREL\",10.00\r\n");
  const int calls_during = umask_calls - calls_before;
  ::umask(mask);
  EXPECT_EQ(calls_during, 0);
  EXPECT_EQ(permission_bits("regin.txt"), 0640u);
}

}  // namespace
