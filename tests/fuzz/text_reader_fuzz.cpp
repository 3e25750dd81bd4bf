// The text reader's line rules and the string lists' splitting, each against
// a plain model of its rules, on a file of any bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/rtl/text_reader.h"

namespace {

using Lines = std::vector<std::string>;

// CR LF or LF end a line, a lone CR is dropped, the last line may lack its
// end, one Ctrl-Z closing the file is ignored.
Lines reader_model(std::string bytes) {
  if (!bytes.empty() && bytes.back() == '\x1a') bytes.pop_back();
  Lines lines;
  std::string line;
  for (char c : bytes) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line.push_back(c);
    }
  }
  if (!bytes.empty() && bytes.back() != '\n') lines.push_back(line);
  return lines;
}

// CR LF, a lone CR or a lone LF end a line; a NUL ends the text; an end at the
// very end adds no line.
Lines list_model(const std::string& text) {
  const std::string kept = text.substr(0, text.find('\0'));
  Lines lines;
  std::string line;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (kept[i] == '\r' || kept[i] == '\n') {
      lines.push_back(line);
      line.clear();
      if (kept[i] == '\r' && i + 1 < kept.size() && kept[i + 1] == '\n') ++i;
    } else {
      line.push_back(kept[i]);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  write_file("dados.tmr", bytes);

  rtl::TextReader reader("DADOS.TMR");
  Lines lines;
  while (!reader.eof()) lines.push_back(reader.read_line());
  FUZZ_CHECK(reader.read_line().empty());  // past the end: empty lines
  reader.close();
  FUZZ_CHECK(lines == reader_model(bytes));

  FUZZ_CHECK(rtl::read_whole_file("dados.tmr") == bytes);
  Lines listed;
  rtl::split_list_lines(bytes, [&listed](std::string_view line) { listed.emplace_back(line); });
  FUZZ_CHECK(listed == list_model(bytes));
  return 0;
}
