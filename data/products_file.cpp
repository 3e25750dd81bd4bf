#include "data/products_file.h"

#include <algorithm>
#include <utility>

#include "data/field_cut.h"
#include "data/numbers.h"
#include "data/quoted_text.h"
#include "data/text_forms.h"

namespace {

constexpr int kVirgulasDaLinha = 6;

// A text as the line can carry it: without CR and LF, and whether it holds a
// comma.
struct TextoGravavel {
  std::string bytes;
  bool virgula = false;
};

TextoGravavel gravavel(std::string texto) {
  bool virgula = false;
  std::size_t kept = 0;
  for (char c : texto) {
    if (c == '\r' || c == '\n') continue;
    virgula = virgula || c == ',';
    texto[kept++] = c;
  }
  texto.resize(kept);
  return {std::move(texto), virgula};
}

// Name and unit lose their outer blanks only once the line ends are out, so
// that a blank beside a dropped CR or LF does not stay at an end.
TextoGravavel aparado(TextoGravavel texto) {
  texto.bytes = retira_brancos(std::move(texto.bytes));
  return texto;
}

void acrescenta_entre_aspas(std::string& linha, const std::string& texto) {
  linha += '"';
  for (char c : texto) {
    if (c == '"') linha += '"';
    linha += c;
  }
  linha += '"';
}

// In a line that carries quotes: a field that opens with a quote, closes with a
// lone quote and is followed by a comma is taken without its quotes; any other
// is cut at the next comma.
std::string campo_de_texto(std::string& linha, bool com_aspas) {
  if (!com_aspas || linha.empty() || linha[0] != '"') return field_cut(linha);
  QuotedText campo = read_quoted(linha, 0);
  if (!campo.closed || campo.end >= linha.size() || linha[campo.end] != ',')
    return field_cut(linha);
  linha.erase(0, campo.end + 1);
  return std::move(campo.text);
}

}  // namespace

std::string linha_produto(const TProduto& produto) {
  const TextoGravavel nome = aparado(gravavel(produto.nome));
  const TextoGravavel unidade = aparado(gravavel(produto.unidade));
  const TextoGravavel marca = gravavel(produto.marca);
  const bool com_aspas = nome.virgula || unidade.virgula || marca.virgula;
  std::string linha;
  linha.reserve(96);
  linha += whole_number(produto.codigo);
  auto campo = [&](const TextoGravavel& texto) {
    linha += ',';
    if (com_aspas && (texto.virgula || (!texto.bytes.empty() && texto.bytes[0] == '"')))
      acrescenta_entre_aspas(linha, texto.bytes);
    else
      linha += texto.bytes;
  };
  linha += ",1";
  campo(nome);
  campo(unidade);
  linha += ',';
  linha += retira_brancos(fixed_number(produto.quantidade, 8, 3));
  campo(marca);
  linha += ',';
  linha += retira_brancos(fixed_number(produto.valor_unitario, 9, 4));
  return linha;
}

void le_produto(std::string& linha, TProduto& produto, std::int32_t& codigo_erro) {
  const bool com_aspas = std::count(linha.begin(), linha.end(), ',') > kVirgulasDaLinha;
  const WholeReading codigo = read_whole(field_cut(linha));
  produto.codigo = codigo.value;
  codigo_erro = codigo.error_position;
  field_cut(linha);  // the digit 1
  produto.nome = campo_de_texto(linha, com_aspas);
  produto.unidade = campo_de_texto(linha, com_aspas);
  const RealReading quantidade = read_real(field_cut(linha));
  produto.quantidade = quantidade.value;
  codigo_erro = quantidade.error_position;
  produto.marca = campo_de_texto(linha, com_aspas);
  const RealReading valor = read_real(linha);
  produto.valor_unitario = valor.value;
  codigo_erro = valor.error_position;
}
