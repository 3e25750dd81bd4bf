#pragma once
// A claim on the current folder that at most one process holds at a time, so
// that two copies of the program never save over each other's work. It is a
// lock on the folder itself, so only who can open the folder can hold it; two
// spellings of one path are one folder, a read-only medium can be claimed too,
// and the system drops the claim when its holder ends, however it ends.
#include <memory>

namespace rtl {

class FolderLock {
 public:
  enum class Outcome { Held, HeldElsewhere, Unavailable };

  // Claims the current folder. Unavailable: the claim could not be tried (the
  // folder cannot be opened, or its medium takes no locks); the caller goes on
  // without it rather than refuse a start it cannot judge.
  static std::unique_ptr<FolderLock> claim(Outcome& outcome);

  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace rtl
