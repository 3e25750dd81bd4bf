#include "data/header_line.h"

#include <algorithm>

#include "data/blank_bytes.h"
#include "data/comma_text.h"
#include "data/diskette_files.h"
#include "data/quoted_text.h"
#include "platform/rtl/safe_file.h"
#include "platform/rtl/text_reader.h"

namespace {

// Item 1 goes back without quotes, as delivered, unless the comma text would
// then read it otherwise: a comma or a blank inside would split it, and a
// quote could open a quoted text.
std::string bare_or_quoted(const std::string& item) {
  const bool splits = std::any_of(item.begin(), item.end(), [](char c) {
    return c == ',' || c == '"' || is_blank_or_control(c);
  });
  return splits ? write_quoted(item) : item;
}

}  // namespace

std::string read_header_line() {
  rtl::TextReader header(kHeaderFile);
  std::string line = header.read_line();
  header.close();
  return line;
}

bool header_names_supplier(const std::vector<std::string>& items) {
  return !only_blanks_or_controls(list_item(items, 2));
}

std::string registration_line(const std::vector<std::string>& items, const std::string& nome,
                              const std::string& cnpj) {
  const std::string& cidade = list_item(items, 0);
  const std::string& item1 = list_item(items, 1);
  const std::string& item3 = list_item(items, 3);
  const std::string& processo = list_item(items, 4);
  const std::string& tipo = list_item(items, 5);
  return write_quoted(cidade) + "," + bare_or_quoted(item1) + "," + write_quoted(nome) + "," +
         write_quoted(item3) + "," + write_quoted(processo) + "," + write_quoted(tipo) + "," +
         write_quoted(cnpj);
}

void rewrite_header(const std::string& line) {
  rtl::SafeFile header(kHeaderFile, rtl::Leftovers::Remove);
  header.write_line(line);
  header.commit();
}
