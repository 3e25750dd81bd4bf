#include "platform/rtl/text_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

#include "platform/rtl/descriptors.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/faults.h"
#include "platform/rtl/file_names.h"

namespace rtl {
namespace {

// Reads the whole file into `out`; returns 0 or the errno of the failure. A
// file larger than the memory left raises EOutOfMemory.
int load(const std::string& resolved, std::string& out) {
  if (int err = faults::take(faults::Op::Open)) return err;
  Descriptor file(open_regular(resolved, O_RDONLY));
  if (!file.valid()) return errno;
  struct stat st;
  if (::fstat(file.get(), &st) != 0) return errno;
  try {
    out.clear();
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
      const ssize_t got = read_up_to(file.get(), buffer, sizeof buffer);
      if (got < 0) return errno;
      out.append(buffer, static_cast<std::size_t>(got));
      if (static_cast<std::size_t>(got) < sizeof buffer) return 0;
    }
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  } catch (const std::length_error&) {
    throw EOutOfMemory();
  }
}

}  // namespace

TextReader::TextReader(const std::string& name) {
  if (int err = load(resolve_name(name), bytes_)) throw EInOutError(io_code_from_errno(err));
  end_ = bytes_.size();
  if (end_ > 0 && bytes_[end_ - 1] == '\x1a') --end_;
}

std::string TextReader::read_line() {
  std::string line;
  read_line(line);
  return line;
}

void TextReader::read_line(std::string& line) {
  if (!open_) throw EInOutError(kFileNotOpen);
  if (int err = faults::take(faults::Op::Read)) throw EInOutError(io_code_from_errno(err));
  // Every CR before the LF is either the line end's or a lone one, which is
  // dropped: the line is what lies before the LF, without its CRs.
  const char* begin = bytes_.data() + pos_;
  const std::size_t left = end_ - pos_;
  const void* lf = std::memchr(begin, '\n', left);
  const std::size_t length =
      lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin) : left;
  pos_ += lf ? length + 1 : length;
  line.assign(begin, lf && length > 0 && begin[length - 1] == '\r' ? length - 1 : length);
  if (std::memchr(line.data(), '\r', line.size()))
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
}

void TextReader::close() {
  if (!open_) throw EInOutError(kFileNotOpen);
  open_ = false;
  if (int err = faults::take(faults::Op::Close)) throw EInOutError(io_code_from_errno(err));
}

std::string read_whole_file(const std::string& name) {
  std::string text;
  if (int err = load(resolve_name(name), text)) throw EFOpenError(full_path(name), err);
  return text;
}

}  // namespace rtl
