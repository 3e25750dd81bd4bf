#include "data/header_conversion.h"

#include <string_view>
#include <utility>

#include "data/header_line.h"
#include "data/header_record.h"
#include "data/quoted_text.h"
#include "data/text_forms.h"

namespace {

constexpr auto npos = std::string::npos;

// Where the next item ends: the first comma, after the closing quote when the
// item is quoted. An unclosed quote groups nothing.
std::size_t item_end(std::string_view rest) {
  std::size_t from = 0;
  if (!rest.empty() && rest[0] == '"') {
    const QuotedText item = read_quoted(rest, 0);
    if (item.closed) from = item.end;
  }
  return rest.find(',', from);
}

// The text before the item's comma; `rest` loses it and the comma. Without a
// comma the item is empty and `rest` stays whole.
std::string take_item(std::string& rest) {
  const std::size_t end = item_end(rest);
  if (end == npos) return {};
  std::string item = rest.substr(0, end);
  rest.erase(0, end + 1);
  return item;
}

// Drops the first and the last character, whatever they are; an item that is
// one quoted text from end to end reads a doubled quote inside as one.
std::string unquote(std::string_view item) {
  if (item.size() < 2) return {};
  if (item[0] == '"') {
    QuotedText whole = read_quoted(item, 0);
    if (whole.closed && whole.end == item.size()) return std::move(whole.text);
  }
  return std::string(item.substr(1, item.size() - 2));
}

}  // namespace

TCliente parse_header_line(std::string line) {
  TCliente cliente;
  cliente.cidade = unquote(take_item(line));
  take_item(line);
  cliente.fornecedor = unquote(take_item(line));
  take_item(line);
  // The process number gets a "/" in front of its last two characters.
  std::string processo = ShortString<13>(unquote(take_item(line)));
  text_insert("/", processo, static_cast<int>(processo.size()) - 1, ShortString<13>::capacity);
  cliente.processo = processo;
  if (item_end(line) != npos) {
    cliente.tipo = unquote(take_item(line));
    cliente.cnpj_cpf = unquote(line);
  } else {
    cliente.tipo = unquote(line);
  }
  cliente.tabela_criada = 0;
  return cliente;
}

void cria_tab_dados(TCliente& cliente) {
  const std::string line = read_header_line();
  // Created before the fields are filled: a failed creation leaves `cliente` as it was.
  ClienteFileWriter record;
  cliente = parse_header_line(line);
  record.write(cliente);
}
