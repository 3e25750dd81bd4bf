#include "platform/rtl/text_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string_view>

#include "platform/rtl/descriptors.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/faults.h"
#include "platform/rtl/file_names.h"

namespace rtl {
namespace {

// Sizes `out`, keeping its bytes; a size the memory cannot hold raises
// EOutOfMemory.
void resize(std::string& out, std::size_t size) {
  try {
    out.resize(size);
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory();
  } catch (const std::length_error&) {
    throw EOutOfMemory();
  }
}

void resize(SystemBlock& out, std::size_t size) {
  if (!out.resize(size)) throw EOutOfMemory();
}

// Reads the whole file into `out`; returns 0 or the errno of the failure. A
// file larger than the memory left raises EOutOfMemory.
template <typename Bytes>
int load(const std::string& resolved, Bytes& out) {
  if (int err = faults::take(faults::Op::Open)) return err;
  Descriptor file(open_regular(resolved, O_RDONLY));
  if (!file.valid()) return errno;
  struct stat st;
  if (::fstat(file.get(), &st) != 0) return errno;
  // Read straight into the bytes, sized to the file and one byte more, so
  // that the read that stops short shows the end; a file that grew since its
  // size was taken is read on to its new end.
  constexpr std::size_t kGrowth = 1 << 16;
  resize(out, static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1);
  std::size_t filled = 0;
  for (;;) {
    const ssize_t got = read_up_to(file.get(), out.data() + filled, out.size() - filled);
    if (got < 0) return errno;
    filled += static_cast<std::size_t>(got);
    if (filled < out.size()) {
      resize(out, filled);
      return 0;
    }
    resize(out, out.size() + kGrowth);
  }
}

}  // namespace

TextReader::TextReader(const std::string& name) {
  if (int err = load(resolve_name(name), bytes_)) throw EInOutError(io_code_from_errno(err));
  end_ = bytes_.size();
  if (end_ > 0 && bytes_.data()[end_ - 1] == '\x1a') --end_;
}

std::string TextReader::read_line() {
  std::string line;
  read_line(line);
  return line;
}

void TextReader::read_line(std::string& line) {
  const std::string_view raw = next_raw_line();
  line.assign(raw.data(), raw.size());
  if (std::memchr(line.data(), '\r', line.size()))
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
}

void TextReader::skip_line() { next_raw_line(); }

// Every CR before the LF is either the line end's or a lone one, which is
// dropped: the line is what lies before the LF, without its CRs. The view
// leaves out a CR that ends it; the lone ones are the caller's to drop.
std::string_view TextReader::next_raw_line() {
  if (!open_) throw EInOutError(kFileNotOpen);
  if (int err = faults::take(faults::Op::Read)) throw EInOutError(io_code_from_errno(err));
  const char* begin = bytes_.data() + pos_;
  const std::size_t left = end_ - pos_;
  const void* lf = std::memchr(begin, '\n', left);
  const std::size_t length =
      lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin) : left;
  pos_ += lf ? length + 1 : length;
  return std::string_view(begin,
                          lf && length > 0 && begin[length - 1] == '\r' ? length - 1 : length);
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
