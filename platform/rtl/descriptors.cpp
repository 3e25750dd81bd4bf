#include "platform/rtl/descriptors.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>

namespace rtl {
namespace {

// The system's own views of itself: their entries call themselves regular
// files, yet their sizes say nothing (most report 0) and some never end, as
// /proc/self/pagemap, which a read would follow until the memory is gone.
bool is_pseudo_file_system(const struct statfs& fs) {
  switch (static_cast<unsigned long>(fs.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case SELINUX_MAGIC:
    case SMACK_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case PSTOREFS_MAGIC:
    case EFIVARFS_MAGIC:
    case BINFMTFS_MAGIC:
    case NSFS_MAGIC:
    case BPF_FS_MAGIC:
      return true;
    default:
      return false;
  }
}

// 0 when the entry may be read as a file: a regular file outside the system's
// pseudo file systems (`fs` null where its file system is not known).
int refusal_of(const struct stat& st, const struct statfs* fs) {
  if (!S_ISREG(st.st_mode)) return S_ISDIR(st.st_mode) ? EISDIR : EACCES;
  return fs && is_pseudo_file_system(*fs) ? EACCES : 0;
}

}  // namespace

Descriptor::~Descriptor() { close(); }

int Descriptor::close() {
  if (fd_ < 0) return 0;
  const int result = ::close(fd_);
  fd_ = -1;
  return result == 0 ? 0 : errno;
}

int open_regular(const std::string& path, int flags) {
  // The entry is looked at before the open, so a device or a pseudo file is
  // never opened (an open alone may act on one), and again on what was
  // opened, in case the entry changed in between; O_NONBLOCK keeps that open
  // from waiting and does nothing to a regular file.
  struct stat st;
  struct statfs fs;
  if (::stat(path.c_str(), &st) == 0) {
    const bool fs_known = ::statfs(path.c_str(), &fs) == 0;
    if (const int err = refusal_of(st, fs_known ? &fs : nullptr)) {
      errno = err;
      return -1;
    }
  }
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  const int err = ::fstat(fd, &st) != 0 || ::fstatfs(fd, &fs) != 0 ? errno : refusal_of(st, &fs);
  if (err != 0) {
    ::close(fd);
    errno = err;
    return -1;
  }
  return fd;
}

ssize_t read_up_to(int fd, char* data, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, data + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

int write_all(int fd, const char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace rtl
