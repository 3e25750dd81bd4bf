#include "platform/rtl/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/rtl/errors.h"
#include "platform/rtl/faults.h"
#include "platform/rtl/file_names.h"

namespace rtl {

std::string read_first_record(const std::string& name, std::size_t size) {
  const std::string resolved = resolve_name(name);
  int err = faults::take(faults::Op::Open);
  if (err == 0 && is_marked_read_only(resolved)) err = EACCES;
  int fd = err == 0 ? ::open(resolved.c_str(), O_RDWR | O_CLOEXEC) : -1;
  if (fd < 0) throw EInOutError(io_code_from_errno(err != 0 ? err : errno));
  std::string record(size, '\0');
  std::size_t got = 0;
  err = faults::take(faults::Op::Read);
  while (err == 0 && got < size) {
    ssize_t n = ::read(fd, record.data() + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) err = errno;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (err != 0) throw EInOutError(io_code_from_errno(err));
  if (got < size) throw EInOutError(kReadBeyondEnd);
  return record;
}

}  // namespace rtl
