#pragma once
// A claim on the current folder that at most one process holds at a time, so
// that two copies of the program never save over each other's work. It lives
// outside the folder, keyed by the folder itself (its device and inode, so two
// spellings of one path are one folder, and a read-only medium can be claimed
// too), and the system drops it when its holder ends, however it ends.
#include <memory>
#include <string>

namespace rtl {

class FolderLock {
 public:
  enum class Outcome { Held, HeldElsewhere, Unavailable };

  // Claims the current folder for the programs that claim it under `owner`
  // (a short name without NUL bytes). Unavailable: the claim could not be tried (the
  // folder cannot be examined, or the system refuses the means); the caller
  // goes on without it rather than refuse a start it cannot judge.
  static std::unique_ptr<FolderLock> claim(const std::string& owner, Outcome& outcome);

  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace rtl
