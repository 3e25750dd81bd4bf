#pragma once
// The main window's unit-level state: the tables, their counters, the header
// record and the selectors. One instance lives in TForm1; tests build their own.
//
// Map of data/: records.h (the records), short_string.h, text_forms.h and
// numbers.h (text and number forms), the readers and writers of the working
// files beside the routines that use them, product_search.h (the searches'
// walk). Every loop over a table walks the rows it holds (below).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records.h"

// The screen on view, whose number is also the section of the help text that
// "&Ajuda" shows.
enum class Screen : std::int32_t {
  HeaderDisplay = 1,
  ProductEntry = 2,
  SearchByCode = 3,
  SearchByName = 4,
};

struct dad_state {
  std::vector<TProduto> produtos;
  std::vector<TDescricao> descricoes;      // the entry screen's description lines
  std::vector<TDescricao> descricoes_rel;  // the reports' description lines
  std::vector<TUnidade> unidades;          // only during a conversion

  std::int32_t total_produtos = 0;
  std::int32_t total_descricoes = 0;
  std::int32_t total_desc_rel = 0;
  std::int32_t total_unidades = 0;

  TCliente cliente;

  std::int32_t atual = 0;     // the current product
  std::int32_t marcador = 0;  // where the entry screen starts; -1 after a failed search
  Screen modo_ajuda = Screen::HeaderDisplay;
  ShortString<1> tipo_busca;  // "C" search by code, "N" search by name
  std::string tipo_relatorio;
  std::int32_t codigo_erro = 0;

  // Scratch shared by several routines; none relies on what another left.
  std::string linha;
  std::int32_t contador = 0;

  // The supplier check's state.
  bool fornecedor_ok = false;
  std::string nome_fornecedor;
  ShortString<14> cnpj_digitado;

  // The reports' values.
  double valor_total_proposta = 0;
  double valor_total_item = 0;
  double soma_validacao = 0;
  ShortString<20> codigo_validacao;
};

// How many rows of a table may be read: its counter, never past what the table
// holds. A counter can outlive its rows: a release keeps it, and a load whose
// count fails leaves the lines counted so far over the rows held before.
template <typename Table>
std::int32_t rows_held(std::int32_t count, const Table& table) {
  return static_cast<std::int32_t>(
      std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), table.size()));
}

inline std::int32_t products_held(const dad_state& state) {
  return rows_held(state.total_produtos, state.produtos);
}

// The product at `index`, or none when the table does not hold it.
inline TProduto* product_at(dad_state& state, std::int32_t index) {
  if (index < 0 || index >= products_held(state)) return nullptr;
  return &state.produtos[static_cast<std::size_t>(index)];
}

// Visits every product the table holds, in table order, with `atual` on it;
// `atual` ends at their number. The walk changes no product.
template <typename Visit>
void walk_products(dad_state& state, Visit visit) {
  const std::int32_t rows = products_held(state);
  for (state.atual = 0; state.atual < rows; ++state.atual)
    visit(static_cast<const TProduto&>(state.produtos[static_cast<std::size_t>(state.atual)]));
}
