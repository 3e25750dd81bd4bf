#include "data/products_file.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "data/field_cut.h"
#include "data/numbers.h"
#include "data/quoted_text.h"
#include "data/text_forms.h"

namespace {

constexpr int kCommasInAPlainLine = 6;

// A byte by byte test: find_first_of would look each byte up in the set.
bool is_line_end(char c) { return c == '\r' || c == '\n'; }

// A text as the line can carry it: its bytes without CR and LF, held apart
// only when it had one, and whether it holds a comma. Name and unit lose
// their outer blanks only once the line ends are out, so that a blank beside
// a dropped CR or LF does not stay at an end. Not to be copied: `bytes` may
// view `without_line_ends`.
class StorableText {
 public:
  enum class Blanks { Kept, Trimmed };

  StorableText(std::string_view text, Blanks blanks) : bytes(text) {
    if (std::any_of(text.begin(), text.end(), is_line_end)) {
      std::remove_copy_if(text.begin(), text.end(), std::back_inserter(without_line_ends),
                          is_line_end);
      bytes = without_line_ends;
    }
    if (blanks == Blanks::Trimmed) bytes = without_outer_blanks(bytes);
    comma = bytes.find(',') != std::string_view::npos;
  }
  StorableText(const StorableText&) = delete;
  StorableText& operator=(const StorableText&) = delete;

  std::string_view bytes;
  bool comma = false;

 private:
  std::string without_line_ends;
};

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

void write_product_line(std::string& linha, const TProduto& produto) {
  using Blanks = StorableText::Blanks;
  const StorableText nome(produto.nome, Blanks::Trimmed);
  const StorableText unidade(produto.unidade, Blanks::Trimmed);
  const StorableText marca(produto.marca, Blanks::Kept);
  const bool with_quotes = nome.comma || unidade.comma || marca.comma;
  auto add_text = [&](const StorableText& text) {
    linha += ',';
    if (with_quotes && (text.comma || (!text.bytes.empty() && text.bytes[0] == '"')))
      linha += write_quoted(text.bytes);
    else
      linha += text.bytes;
  };
  append_whole_number(linha, produto.codigo);
  linha += ",1";
  add_text(nome);
  add_text(unidade);
  linha += ',';
  append_fixed_number(linha, produto.quantidade, 3);
  add_text(marca);
  linha += ',';
  append_fixed_number(linha, produto.valor_unitario, 4);
}

std::string product_line(const TProduto& produto) {
  std::string linha;
  write_product_line(linha, produto);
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
