#pragma once
// The run-time library's exceptions. Every failure the program reports travels
// as one of these and ends in the framework's error box, which shows message().
#include <stdexcept>
#include <string>

namespace rtl {

class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failed open, read, write or close of a file, with the run-time library's code.
class EInOutError : public Exception {
 public:
  explicit EInOutError(int code);
  int code() const { return code_; }

 private:
  int code_;
};

// A file that a string list or a memo could not load; names the file with its
// full path and the system's reason.
class EFOpenError : public Exception {
 public:
  EFOpenError(const std::string& path, int err);
};

// An index outside a string list's items.
class EStringListError : public Exception {
 public:
  explicit EStringListError(int index);
};

// A file too large for the memory left: the command ends with this message,
// the program goes on.
class EOutOfMemory : public Exception {
 public:
  EOutOfMemory() : Exception("Out of memory") {}
};

// Ends a command without any box.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
};

// Well-known input/output codes.
enum IoCode : int {
  kFileNotFound = 2,
  kPathNotFound = 3,
  kAccessDenied = 5,
  kWriteProtected = 19,
  kNotReady = 21,
  kReadBeyondEnd = 100,
  kDiskFull = 101,
  kFileNotOpen = 103,
  kUnmappedBase = 1000,  // added to an errno that would read as one of the codes above
};

std::string io_error_message(int code);
int io_code_from_errno(int err);

}  // namespace rtl
