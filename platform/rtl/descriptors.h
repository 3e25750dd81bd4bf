#pragma once
// The system calls every file service shares: an open by name that never
// blocks and admits only a regular file, and reads and writes that carry on
// after a signal.
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace rtl {

// Closes the descriptor it holds when it goes, for files whose close has
// nothing to report (they were only read, or only opened).
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor();
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now; 0 or the errno of the close.
  int close();

 private:
  int fd_;
};

// Opens the entry at `path` with `flags` (close-on-exec added), never waiting
// on it: a FIFO or a device would block the open or give bytes without end, and
// so would a file of the system's pseudo file systems (/proc, /sys and their
// like), so only a regular file of a real medium, directly or through a link,
// is opened. Returns the descriptor, or -1 with errno set: EISDIR for a folder,
// EACCES for any other entry.
int open_regular(const std::string& path, int flags);

// Reads until `size` bytes have come or the file ends: the count, or -1 with
// errno set.
ssize_t read_up_to(int fd, char* data, std::size_t size);

// Writes every byte: 0, or the errno of the failure (a write that takes
// nothing counts as a full medium).
int write_all(int fd, const char* data, std::size_t size);

}  // namespace rtl
