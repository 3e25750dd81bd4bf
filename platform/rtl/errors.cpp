#include "platform/rtl/errors.h"

#include <cerrno>
#include <cstring>

namespace rtl {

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
    default:
      return err;
  }
}

EInOutError::EInOutError(int code) : Exception(io_error_message(code)), code_(code) {}

EStringListError::EStringListError(int index)
    : Exception("List index out of bounds (" + std::to_string(index) + ")") {}

EFOpenError::EFOpenError(const std::string& path, int err)
    : Exception("Cannot open file \"" + path + "\". " + std::strerror(err)) {}

}  // namespace rtl
