#pragma once
// What the product-table jobs are held against. Two kinds of rival:
// - plain streams: the same bytes read or written line by line with
//   std::ifstream / std::ofstream, without fsync;
// - floors: the least any job of that kind can do. The durable floor writes
//   the job's bytes, already made, through the same safe save (a new file,
//   fsync of the file and of its folder, rename); the read floor reads each
//   file once into memory and walks its lines as views, making no strings.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/safe_file.h"

namespace bench_floors {

inline std::vector<std::string> stream_lines(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline void stream_write(const std::string& name, const std::vector<std::string>& lines) {
  std::ofstream out(name, std::ios::binary);
  for (const std::string& line : lines) out << line << '\n';
}

// The file read once with read(2) into one block; its lines walked with
// memchr. Gives the line count, so the walk cannot be left out.
inline std::size_t read_floor(const char* name) {
  const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat st;
  ::fstat(fd, &st);
  const auto size = static_cast<std::size_t>(st.st_size);
  const std::unique_ptr<char[]> bytes(new char[size + 1]);
  std::size_t got = 0;
  for (ssize_t n; got < size && (n = ::read(fd, bytes.get() + got, size - got)) > 0;)
    got += static_cast<std::size_t>(n);
  ::close(fd);
  std::size_t lines = 0;
  for (const char *at = bytes.get(), *end = at + got; at < end; ++lines) {
    const void* lf = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
    at = lf ? static_cast<const char*>(lf) + 1 : end;
  }
  return lines;
}

// The bytes written through the program's own safe save, as one block.
inline void durable_floor(const std::string& name, const std::string& bytes) {
  rtl::save_file(name, bytes, rtl::Leftovers::Remove);
}

}  // namespace bench_floors
