#include "platform/rtl/probe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/rtl/errors.h"
#include "platform/rtl/faults.h"
#include "platform/rtl/file_names.h"

namespace rtl {
namespace {

// The code of an open (a negative descriptor: the open failed) and of the
// close that follows it.
int open_and_close_code(int fd) {
  if (fd < 0) return io_code_from_errno(errno);
  return ::close(fd) == 0 ? 0 : io_code_from_errno(errno);
}

}  // namespace

int create_empty_file(const std::string& name) {
  if (int err = faults::take(faults::Op::Open)) return io_code_from_errno(err);
  const std::string resolved = resolve_name(name);
  struct stat st;
  if (::lstat(resolved.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) ::unlink(resolved.c_str());
  return open_and_close_code(
      ::open(resolved.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
}

int open_for_writing(const std::string& name) {
  if (int err = faults::take(faults::Op::Open)) return io_code_from_errno(err);
  const std::string resolved = resolve_name(name);
  if (is_marked_read_only(resolved)) return kAccessDenied;
  return open_and_close_code(::open(resolved.c_str(), O_WRONLY | O_CLOEXEC));
}

}  // namespace rtl
