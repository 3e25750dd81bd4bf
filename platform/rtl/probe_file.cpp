#include "platform/rtl/probe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/rtl/descriptors.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/faults.h"
#include "platform/rtl/file_names.h"

namespace rtl {
namespace {

// Copies starting together may each meet the other's probe file in the moment
// before it goes; a few rounds outlast that.
constexpr int kAttempts = 8;

enum class Outcome { Done, Vanished };

struct Result {
  Outcome outcome;
  int code;
};

// Creates the file only if nothing stands at the name (never through a
// link), so what it deletes is its own. EEXIST when something stands there.
int create_and_delete(const std::string& resolved) {
  if (int err = faults::take(faults::Op::Open)) return err;
  Descriptor file(
      ::open(resolved.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!file.valid()) return errno;
  const int err = file.close();
  ::unlink(resolved.c_str());
  return err;
}

Result open_existing(const std::string& resolved) {
  if (int err = faults::take(faults::Op::Open)) return {Outcome::Done, io_code_from_errno(err)};
  if (is_marked_read_only(resolved)) return {Outcome::Done, kAccessDenied};
  Descriptor file(open_regular(resolved, O_WRONLY));
  if (file.valid()) return {Outcome::Done, io_code_from_errno(file.close())};
  const int err = errno;
  struct stat st;
  // A dangling link gives the same ENOENT as an entry that went: only one
  // that is no longer there at all has vanished.
  if (err == ENOENT && ::lstat(resolved.c_str(), &st) != 0 && errno == ENOENT)
    return {Outcome::Vanished, 0};
  return {Outcome::Done, io_code_from_errno(err)};
}

}  // namespace

int probe_by_file(const std::string& name) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string resolved = resolve_name(name);
    const int err = create_and_delete(resolved);
    if (err != EEXIST) return io_code_from_errno(err);
    const Result existing = open_existing(resolved);
    if (existing.outcome == Outcome::Done) return existing.code;
  }
  return kFileNotFound;
}

}  // namespace rtl
