/*
 * Translates system error numbers into run-time library codes and builds the exceptions' messages.
 * An errno goes through io_code_from_errno to become the code that EInOutError takes, while
 * EFOpenError takes the errno itself and words it with strerror.
 */
#include "platform/rtl/errors.h"

#include <cerrno>
#include <cstring>

namespace rtl {

// Codes without a text of their own show their number: kPathNotFound gives "I/O error 3".
std::string io_error_message(int code) {
  switch (code) {
    case kFileNotFound:
      return "File not found";
    case kAccessDenied:
      return "File access denied";
    case kReadBeyondEnd:
      return "Read beyond end of file";
    case kDiskFull:
      return "Disk full";
    default:
      return "I/O error " + std::to_string(code);
  }
}

namespace {

// A code added to IoCode belongs here too, or an errno with the same number would pass unshifted
// and be mistaken for it.
bool is_known_code(int code) {
  switch (code) {
    case kFileNotFound:
    case kPathNotFound:
    case kAccessDenied:
    case kWriteProtected:
    case kNotReady:
    case kReadBeyondEnd:
    case kDiskFull:
    case kFileNotOpen:
      return true;
    default:
      return false;
  }
}

}  // namespace

int io_code_from_errno(int err) {
  switch (err) {
    case 0:
      return 0;
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
      return kAccessDenied;
    case EROFS:
      return kWriteProtected;
    case ENOSPC:
    case EDQUOT:
      return kDiskFull;
    case EIO:
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return kNotReady;  // a damaged or removed medium
    // On Linux ESRCH is 3, the number of kPathNotFound, so it becomes 1003; EINTR is 4, clashes
    // with nothing and stays 4.
    default:
      // Other errnos pass as their own number, unless it is a code above with
      // another meaning.
      return is_known_code(err) ? kUnmappedBase + err : err;
  }
}

EInOutError::EInOutError(int code) : Exception(io_error_message(code)), code_(code) {}

EStringListError::EStringListError(int index)
    : Exception("List index out of bounds (" + std::to_string(index) + ")") {}

EFOpenError::EFOpenError(const std::string& path, int err)
    : Exception("Cannot open file \"" + path + "\". " + std::strerror(err)) {}

}  // namespace rtl
