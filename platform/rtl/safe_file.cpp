#include "platform/rtl/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/rtl/descriptors.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/faults.h"
#include "platform/rtl/file_names.h"
#include "platform/rtl/save_leftovers.h"

namespace rtl {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;
// A new file taken for a leftover by another copy is made again; a few times
// suffice, since that needs a clean-up in the very moment before the lock.
constexpr int kCreationAttempts = 3;

[[noreturn]] void raise(int err) { throw EInOutError(io_code_from_errno(err)); }

// Where the file's own name begins in a name that may carry a folder.
std::size_t base_name_start(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

// The file-creation mask, read without setting it: setting it, even for a
// moment, would change the mode of whatever another thread creates meanwhile.
// Where the system does not show it, the mask found at the first save stands.
mode_t creation_mask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Umask:", 0) == 0)
      return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  static const mode_t first_mask = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
  }();
  return first_mask;
}

// True when `path` still names the file open at `fd`.
bool still_named(const std::string& path, int fd) {
  struct stat named, opened;
  return ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &opened) == 0 &&
         named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

}  // namespace

SafeFile::SafeFile(const std::string& name, Leftovers leftovers) : target_(resolve_name(name)) {
  if (int err = faults::take(faults::Op::Open)) raise(err);
  // A symbolic link is replaced whatever it points to, so only a real entry
  // at the name can refuse the save, and only a real file lends its mode.
  struct stat st;
  bool lends_mode = false;
  if (::lstat(target_.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) raise(EISDIR);
    if (is_marked_read_only(target_)) raise(EACCES);
    lends_mode = S_ISREG(st.st_mode);
  }
  const mode_t mode = lends_mode ? st.st_mode & 0777 : 0666 & ~creation_mask();
  if (leftovers == Leftovers::Remove) {
    const std::size_t base = base_name_start(target_);
    remove_save_leftovers(target_.substr(0, base), target_.substr(base));
  }
  create_locked_file(mode);
  buffer_.reserve(kBufferSize);
}

// The new file lies in the target's own folder, so the rename stays on one
// medium also for a name with a path.
void SafeFile::create_locked_file(unsigned mode) {
  const std::size_t base = base_name_start(target_);
  const std::string pattern =
      target_.substr(0, base) + save_file_prefix(target_.substr(base)) + "XXXXXX";
  for (int attempt = 0; attempt < kCreationAttempts; ++attempt) {
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back('\0');
    fd_ = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd_ < 0) raise(errno);
    temp_ = path.data();
    if (int err = faults::take(faults::Op::Lock)) {
      discard();
      raise(err);
    }
    // Another copy's clean-up may lock and remove the file before this lock
    // is taken; its name then leads elsewhere, and it is made again.
    if (!lock_save_file(fd_) || still_named(temp_, fd_)) {
      // The lock must outlive the checked close of fd_ until the rename; the
      // copy, like the file, stays out of programs this one starts.
      lock_fd_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
      if (lock_fd_ < 0) {
        const int err = errno;
        discard();
        raise(err);
      }
      // A medium without permission bits refuses the change; the file keeps
      // the owner-only mode it was created with.
      ::fchmod(fd_, static_cast<mode_t>(mode));
      return;
    }
    ::close(fd_);
    fd_ = -1;
    temp_.clear();
  }
  raise(EEXIST);
}

SafeFile::~SafeFile() { discard(); }

void SafeFile::discard() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  // Released only once the file is gone, so no clean-up meets it unlocked.
  if (lock_fd_ >= 0) ::close(lock_fd_);
  lock_fd_ = -1;
}

void SafeFile::write(std::string_view bytes) {
  if (fd_ < 0) raise(EBADF);
  if (int err = faults::take(faults::Op::Write)) {
    discard();
    raise(err);
  }
  buffer_ += bytes;
  if (buffer_.size() >= kBufferSize) flush_buffer();
}

void SafeFile::flush_buffer() {
  if (buffer_.empty()) return;
  int err = faults::take(faults::Op::Flush);
  if (err == 0) err = write_all(fd_, buffer_.data(), buffer_.size());
  if (err != 0) {
    discard();
    raise(err);
  }
  buffer_.clear();
}

void SafeFile::finish() {
  if (fd_ < 0) raise(EBADF);
  flush_buffer();
  int err = faults::take(faults::Op::Sync);
  if (err == 0 && ::fsync(fd_) != 0) err = errno;
  if (err == 0) err = faults::take(faults::Op::Close);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) {
    discard();
    raise(err);
  }
}

void SafeFile::replace() {
  if (fd_ >= 0 || temp_.empty()) raise(EBADF);  // not finished, or already gone
  int err = faults::take(faults::Op::Rename);
  if (err == 0 && ::rename(temp_.c_str(), target_.c_str()) != 0) err = errno;
  if (err != 0) {
    discard();
    raise(err);
  }
  temp_.clear();
  discard();  // releases the lock
  const std::size_t base = base_name_start(target_);
  Descriptor folder(::open(base == 0 ? "." : target_.substr(0, base).c_str(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.valid()) ::fsync(folder.get());
}

void save_file(const std::string& name, const std::string& bytes, Leftovers leftovers) {
  SafeFile file(name, leftovers);
  file.write(bytes);
  file.commit();
}

}  // namespace rtl
