#include "platform/rtl/file_names.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace rtl {
namespace {

bool equal_ignoring_case(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
    if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return i == a.size() && b[i] == '\0';
}

}  // namespace

std::string resolve_name(const std::string& name) {
  struct stat st;
  if (::lstat(name.c_str(), &st) == 0) return name;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir("."), ::closedir);
  if (!dir) return name;
  std::string best;
  while (const dirent* entry = ::readdir(dir.get())) {
    if (equal_ignoring_case(name, entry->d_name) && (best.empty() || best > entry->d_name))
      best = entry->d_name;
  }
  return best.empty() ? name : best;
}

bool file_exists(const std::string& name) {
  struct stat st;
  return ::stat(resolve_name(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void delete_file(const std::string& name) { ::unlink(resolve_name(name).c_str()); }

bool is_marked_read_only(const std::string& resolved_name) {
  struct stat st;
  return ::stat(resolved_name.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0;
}

std::string full_path(const std::string& name) {
  char buffer[4096];
  if (::getcwd(buffer, sizeof buffer) == nullptr) return name;
  return std::string(buffer) + "/" + name;
}

}  // namespace rtl

#include <fcntl.h>

#include "platform/rtl/errors.h"
#include "platform/rtl/faults.h"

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
