#include "platform/rtl/folder_lock.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace rtl {

// The claim is a socket bound to a name in the system's abstract namespace:
// no file is left anywhere, and the name is freed the moment the process ends.
std::unique_ptr<FolderLock> FolderLock::claim(const std::string& owner, Outcome& outcome) {
  outcome = Outcome::Unavailable;
  struct stat folder {};
  if (::stat(".", &folder) != 0) return nullptr;

  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path[0] stays NUL: the abstract namespace.
  const int length =
      std::snprintf(address.sun_path + 1, sizeof address.sun_path - 1, "%s-folder-%llx-%llx",
                    owner.c_str(), static_cast<unsigned long long>(folder.st_dev),
                    static_cast<unsigned long long>(folder.st_ino));
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof address.sun_path - 1)
    return nullptr;
  const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);

  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return nullptr;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), size) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EADDRINUSE) outcome = Outcome::HeldElsewhere;
    return nullptr;
  }
  outcome = Outcome::Held;
  return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace rtl
