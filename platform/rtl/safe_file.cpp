#include "platform/rtl/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/rtl/errors.h"
#include "platform/rtl/faults.h"
#include "platform/rtl/file_names.h"

namespace rtl {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

[[noreturn]] void raise(int err) { throw EInOutError(io_code_from_errno(err)); }

// Where the file's own name begins in a name that may carry a folder.
std::size_t base_name_start(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

mode_t new_file_mode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

SafeFile::SafeFile(const std::string& name) : target_(resolve_name(name)) {
  if (int err = faults::take(faults::Op::Open)) raise(err);
  // A symbolic link is replaced whatever it points to, so only a real entry
  // at the name can refuse the save.
  struct stat st;
  if (::lstat(target_.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) raise(EISDIR);
    if (is_marked_read_only(target_)) raise(EACCES);
  }
  // The new file lies in the target's own folder, so the rename stays on one
  // medium also for a name with a path.
  const std::size_t base = base_name_start(target_);
  std::string pattern = target_.substr(0, base) + "." + target_.substr(base) + ".XXXXXX";
  std::vector<char> path(pattern.begin(), pattern.end());
  path.push_back('\0');
  fd_ = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd_ < 0) raise(errno);
  temp_ = path.data();
  ::fchmod(fd_, new_file_mode());
  buffer_.reserve(kBufferSize);
}

SafeFile::~SafeFile() { discard(); }

void SafeFile::discard() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

void SafeFile::write(const std::string& bytes) {
  if (fd_ < 0) raise(EBADF);
  if (int err = faults::take(faults::Op::Write)) {
    discard();
    raise(err);
  }
  buffer_ += bytes;
  if (buffer_.size() >= kBufferSize) flush_buffer();
}

void SafeFile::flush_buffer() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int err = n < 0 ? errno : ENOSPC;  // a write that takes nothing is a full medium
      discard();
      raise(err);
    }
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();
}

void SafeFile::commit() {
  if (fd_ < 0) raise(EBADF);
  flush_buffer();
  int err = faults::take(faults::Op::Close);
  if (err == 0 && ::fsync(fd_) != 0) err = errno;
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(temp_.c_str(), target_.c_str()) != 0) err = errno;
  if (err != 0) {
    discard();
    raise(err);
  }
  temp_.clear();
  const std::size_t base = base_name_start(target_);
  const std::string folder = base == 0 ? "." : target_.substr(0, base);
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

void save_file(const std::string& name, const std::string& bytes) {
  SafeFile file(name);
  file.write(bytes);
  file.commit();
}

}  // namespace rtl
