#pragma once
// Reads a text file line by line: CR LF or LF end a line, a lone CR is dropped,
// the last line may lack its end, and a Ctrl-Z closing the file is ignored.
// Reading past the end gives empty lines.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/rtl/system_block.h"

namespace rtl {

class TextReader {
 public:
  // Opens the file; a failure raises EInOutError.
  explicit TextReader(const std::string& name);

  bool eof() const { return pos_ >= end_; }
  // The next line without its end; a failed read raises EInOutError.
  std::string read_line();
  // The same into `line`, reusing its storage.
  void read_line(std::string& line);
  // Reads the next line, as read_line does, and keeps nothing of it.
  void skip_line();
  // Verified close; a failure raises EInOutError.
  void close();

 private:
  std::string_view next_raw_line();

  SystemBlock bytes_;  // the whole file
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool open_ = true;
};

// The whole content of a file, for the readers that load a file at once; a
// failure to open or read it raises EFOpenError naming its full path.
std::string read_whole_file(const std::string& name);

// Splits loaded text at CR LF, a lone CR or a lone LF; a NUL byte ends the text
// and a line end at the very end adds no line. The sink gets each line as a
// view into `text`.
// (The string lists' splitting, used where a whole file is loaded at once.)
template <typename Sink>
void split_list_lines(std::string_view text, Sink&& sink) {
  std::size_t start = 0, i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] != '\0') {
    if (text[i] == '\r' || text[i] == '\n') {
      sink(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (i > start) sink(text.substr(start, i - start));
}

}  // namespace rtl
