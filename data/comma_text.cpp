#include "data/comma_text.h"

#include <utility>

#include "data/blank_bytes.h"
#include "data/quoted_text.h"
#include "platform/rtl/errors.h"

namespace {

// The item that starts with the double quote at `pos`; leaves `pos` after it.
std::string quoted_item(std::string_view line, std::size_t& pos) {
  QuotedText item = read_quoted(line, pos);
  pos = item.end;
  // Without a closing quote the list drops the line's last character.
  if (!item.closed && !item.text.empty()) item.text.pop_back();
  return std::move(item.text);
}

}  // namespace

std::vector<std::string> split_comma_text(std::string_view line) {
  // A NUL ends the line, so only codes 1 to 32 are left to split at.
  line = line.substr(0, line.find('\0'));
  std::vector<std::string> items;
  std::size_t pos = 0;
  auto skip_blanks = [&] {
    while (pos < line.size() && is_blank_or_control(line[pos])) ++pos;
  };
  skip_blanks();
  while (pos < line.size()) {
    if (line[pos] == '"') {
      items.push_back(quoted_item(line, pos));
    } else {
      const std::size_t start = pos;
      while (pos < line.size() && !is_blank_or_control(line[pos]) && line[pos] != ',') ++pos;
      items.emplace_back(line.substr(start, pos - start));
    }
    skip_blanks();
    if (pos < line.size() && line[pos] == ',') {
      if (pos + 1 == line.size()) items.emplace_back();
      ++pos;
      skip_blanks();
    }
  }
  return items;
}

const std::string& list_item(const std::vector<std::string>& items, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= items.size())
    throw rtl::EStringListError(index);
  return items[static_cast<std::size_t>(index)];
}
