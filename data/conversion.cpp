#include "data/conversion.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/diskette_files.h"
#include "data/field_cut.h"
#include "data/header_record.h"
#include "data/numbers.h"
#include "data/product_tables.h"
#include "data/text_forms.h"
#include "platform/rtl/text_reader.h"

namespace {

// Each displayed line gives a unit: characters 1 and 2 its code, 4 to 23 its
// description; the third is not read.
void read_units(dad_state& state, LineSplitter& memo) {
  memo.clear();
  memo.load_text(rtl::read_whole_file(kUnitsFile));
  const std::vector<std::string> linhas = memo.displayed_lines();
  state.total_unidades = static_cast<std::int32_t>(linhas.size());
  state.unidades.assign(linhas.size(), TUnidade{});
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    state.unidades[i].sigla = text_copy(linhas[i], 1, 2);
    state.unidades[i].descricao = text_copy(linhas[i], 4, 20);
  }
}

// The description of each code, the last unit of a code winning; views of
// the units table, which outlives the map.
using UnitsByCode = std::unordered_map<std::string_view, std::string_view>;

UnitsByCode units_by_code(const std::vector<TUnidade>& unidades) {
  UnitsByCode by_code;
  for (const TUnidade& unidade : unidades) by_code[unidade.sigla] = unidade.descricao;
  return by_code;
}

// Code, a skipped field, name, a two-character unit code and one separator,
// quantity, and anything after the quantity's comma.
void read_delivered_product(std::string_view linha, TProduto& produto,
                            const UnitsByCode& unidades) {
  produto.codigo = read_whole(field_cut(linha)).value;
  field_cut(linha);
  produto.nome = field_cut(linha);
  const std::string_view sigla = linha.substr(0, 2);
  linha.remove_prefix(std::min<std::size_t>(linha.size(), 3));
  if (auto unidade = unidades.find(sigla); unidade != unidades.end())
    produto.unidade = unidade->second;
  produto.quantidade = read_real(field_cut(linha)).value;
  produto.valor_unitario = 0;
  produto.marca = "";
}

}  // namespace

void cria_tab_produtos(dad_state& state, LineSplitter& memo, Progress& progress) {
  progress.begin("Convertendo arquivo de produtos...");
  read_units(state, memo);

  // The list's lines are views of the file's text, which lives as long as they do.
  const std::string texto = rtl::read_whole_file(kProductListFile);
  std::vector<std::string_view> lines;
  rtl::split_list_lines(texto, [&lines](std::string_view linha) { lines.push_back(linha); });
  const auto n = static_cast<std::int32_t>(lines.size());
  // Sized afresh: an element kept from an earlier table would lend its unit to
  // a product whose code matches none.
  state.produtos.assign(lines.size(), TProduto{});
  const UnitsByCode unidades = units_by_code(state.unidades);
  for (std::int32_t i = 0; i < n; ++i) {
    read_delivered_product(lines[static_cast<std::size_t>(i)],
                           state.produtos[static_cast<std::size_t>(i)], unidades);
    progress.set_position(percent_done(i + 1, n));
  }
  progress.end();

  write_products_file(state, n, progress);
  // Marked converted in memory only once "cliente.tmr" says so: a record left
  // at 0 on the medium would convert again at the next start, over every
  // price typed in between, while this run, converted in memory, would never
  // write the mark again.
  TCliente convertido = state.cliente;
  convertido.tabela_criada = 1;
  write_cliente_file(convertido);
  state.cliente.tabela_criada = 1;
  descarrega_matriz(state);
  progress.end();
}
