#include "data/products_file.h"

#include <algorithm>

#include "data/field_cut.h"
#include "data/numbers.h"
#include "data/text_forms.h"

namespace {

constexpr int kVirgulasDaLinha = 6;

bool tem_virgula(const std::string& texto) { return texto.find(',') != std::string::npos; }

std::string sem_fim_de_linha(std::string texto) {
  texto.erase(
      std::remove_if(texto.begin(), texto.end(), [](char c) { return c == '\r' || c == '\n'; }),
      texto.end());
  return texto;
}

std::string entre_aspas(const std::string& texto) {
  std::string campo = "\"";
  for (char c : texto) {
    if (c == '"') campo += '"';
    campo += c;
  }
  return campo + '"';
}

// In a line that carries quotes: a field that opens with a quote, closes with a
// lone quote and is followed by a comma is taken without its quotes; any other
// is cut at the next comma.
std::string campo_de_texto(std::string& linha, bool com_aspas) {
  if (!com_aspas || linha.empty() || linha[0] != '"') return field_cut(linha);
  std::string texto;
  for (std::size_t i = 1; i < linha.size(); ++i) {
    if (linha[i] != '"') {
      texto += linha[i];
    } else if (i + 1 < linha.size() && linha[i + 1] == '"') {
      texto += '"';
      ++i;
    } else if (i + 1 < linha.size() && linha[i + 1] == ',') {
      linha.erase(0, i + 2);
      return texto;
    } else {
      break;
    }
  }
  return field_cut(linha);
}

}  // namespace

std::string linha_produto(const TProduto& produto) {
  const std::string textos[] = {sem_fim_de_linha(retira_brancos(produto.nome)),
                                sem_fim_de_linha(retira_brancos(produto.unidade)),
                                sem_fim_de_linha(produto.marca)};
  const bool com_aspas = std::any_of(std::begin(textos), std::end(textos), tem_virgula);
  auto campo = [com_aspas](const std::string& texto) {
    const bool abre_aspas = !texto.empty() && texto[0] == '"';
    return com_aspas && (tem_virgula(texto) || abre_aspas) ? entre_aspas(texto) : texto;
  };
  return whole_number(produto.codigo) + ",1," + campo(textos[0]) + "," + campo(textos[1]) + "," +
         retira_brancos(fixed_number(produto.quantidade, 8, 3)) + "," + campo(textos[2]) + "," +
         retira_brancos(fixed_number(produto.valor_unitario, 9, 4));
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
