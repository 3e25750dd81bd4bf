/*
 * Fetches one block from the start of a file, turning each failed step into an EInOutError.
 */
#include "platform/rtl/record_file.h"

#include <fcntl.h>

#include <cerrno>

#include "platform/rtl/descriptors.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/faults.h"
#include "platform/rtl/file_names.h"

namespace rtl {

std::string read_first_record(const std::string& name, std::size_t size) {
  const std::string resolved = resolve_name(name);
  int err = faults::take(faults::Op::Open);
  if (err == 0 && is_marked_read_only(resolved)) err = EACCES;
  Descriptor file(err == 0 ? open_regular(resolved, O_RDWR) : -1);
  // A nonzero err means no open was tried, so errno would be stale; otherwise errno holds the
  // open's failure.
  if (!file.valid()) throw EInOutError(io_code_from_errno(err != 0 ? err : errno));
  if (int read_err = faults::take(faults::Op::Read))
    throw EInOutError(io_code_from_errno(read_err));
  std::string record(size, '\0');
  const ssize_t got = read_up_to(file.get(), record.data(), size);
  if (got < 0) throw EInOutError(io_code_from_errno(errno));
  // With size 128 and got 100 this raises, so no zero-padded record is returned.
  if (static_cast<std::size_t>(got) < size) throw EInOutError(kReadBeyondEnd);
  return record;
}

}  // namespace rtl
