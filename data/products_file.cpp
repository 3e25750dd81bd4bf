#include "data/products_file.h"

#include <algorithm>
#include <utility>

#include "data/field_cut.h"
#include "data/numbers.h"
#include "data/quoted_text.h"
#include "data/text_forms.h"

namespace {

constexpr int kCommasInAPlainLine = 6;

// A text as the line can carry it: without CR and LF, and whether it holds a
// comma.
struct StorableText {
  std::string bytes;
  bool comma = false;
};

StorableText storable(std::string text) {
  bool comma = false;
  std::size_t kept = 0;
  for (char c : text) {
    if (c == '\r' || c == '\n') continue;
    comma = comma || c == ',';
    text[kept++] = c;
  }
  text.resize(kept);
  return {std::move(text), comma};
}

// Name and unit lose their outer blanks only once the line ends are out, so
// that a blank beside a dropped CR or LF does not stay at an end.
StorableText trimmed(StorableText text) {
  text.bytes = retira_brancos(std::move(text.bytes));
  return text;
}

// In a line that carries quotes: a field that opens with a quote, closes with a
// lone quote and is followed by a comma is taken without its quotes; any other
// is cut at the next comma.
template <std::size_t N>
void take_text_field(std::string_view& linha, bool with_quotes, ShortString<N>& campo) {
  if (with_quotes && !linha.empty() && linha[0] == '"') {
    const QuotedText field = read_quoted(linha, 0);
    if (field.closed && field.end < linha.size() && linha[field.end] == ',') {
      campo = field.text;
      linha.remove_prefix(field.end + 1);
      return;
    }
  }
  campo = field_cut(linha);
}

}  // namespace

std::string product_line(const TProduto& produto) {
  const StorableText nome = trimmed(storable(produto.nome));
  const StorableText unidade = trimmed(storable(produto.unidade));
  const StorableText marca = storable(produto.marca);
  const bool with_quotes = nome.comma || unidade.comma || marca.comma;
  std::string linha;
  linha.reserve(96);
  linha += whole_number(produto.codigo);
  auto add_text = [&](const StorableText& text) {
    linha += ',';
    if (with_quotes && (text.comma || (!text.bytes.empty() && text.bytes[0] == '"')))
      linha += write_quoted(text.bytes);
    else
      linha += text.bytes;
  };
  linha += ",1";
  add_text(nome);
  add_text(unidade);
  linha += ',';
  linha += retira_brancos(fixed_number(produto.quantidade, 8, 3));
  add_text(marca);
  linha += ',';
  linha += retira_brancos(fixed_number(produto.valor_unitario, 9, 4));
  return linha;
}

void read_product_line(std::string_view linha, TProduto& produto, std::int32_t& codigo_erro) {
  const bool with_quotes = std::count(linha.begin(), linha.end(), ',') > kCommasInAPlainLine;
  const WholeReading codigo = read_whole(field_cut(linha));
  produto.codigo = codigo.value;
  codigo_erro = codigo.error_position;
  field_cut(linha);  // the digit 1
  take_text_field(linha, with_quotes, produto.nome);
  take_text_field(linha, with_quotes, produto.unidade);
  const RealReading quantidade = read_real(field_cut(linha));
  produto.quantidade = quantidade.value;
  codigo_erro = quantidade.error_position;
  take_text_field(linha, with_quotes, produto.marca);
  const RealReading valor = read_real(linha);
  produto.valor_unitario = valor.value;
  codigo_erro = valor.error_position;
}
