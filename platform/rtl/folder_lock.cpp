#include "platform/rtl/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/rtl/faults.h"

namespace rtl {

// The lock belongs to this open of the folder: another open, in this process
// or another, is refused it, and it goes with the last descriptor of the open.
// Reading the folder is all it needs, so no one else can take a folder that
// they cannot read, and no name is left anywhere for anyone to take first.
std::unique_ptr<FolderLock> FolderLock::claim(Outcome& outcome) {
  outcome = Outcome::Unavailable;
  const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  int err = faults::take(faults::Op::Claim);
  if (err == 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) err = errno;
  if (err != 0) {
    ::close(fd);
    if (err == EWOULDBLOCK) outcome = Outcome::HeldElsewhere;
    return nullptr;
  }
  outcome = Outcome::Held;
  return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace rtl
