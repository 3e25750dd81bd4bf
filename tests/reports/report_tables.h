#pragma once
// Small product tables and header captions for the layout tests, and the run
// that draws one of the two layouts from them.
#include <string>

#include "data/tables.h"
#include "recorded_report.h"
#include "reports/header_captions.h"
#include "reports/layouts.h"

// The default quantity prints as 2,5, so that no quantity reads as a code.
inline TProduto product(std::int32_t codigo, double quantidade = 2.5, double valor_unitario = 0,
                        const std::string& marca = "") {
  TProduto p;
  p.codigo = codigo;
  p.nome = "Produto " + std::to_string(codigo);
  p.unidade = "Unidade";
  p.quantidade = quantidade;
  p.valor_unitario = valor_unitario;
  p.marca = marca;
  return p;
}

inline void add_product(dad_state& state, const TProduto& p) {
  state.produtos.push_back(p);
  state.total_produtos = static_cast<std::int32_t>(state.produtos.size());
}

// Products with the codes 1 to `count`, none priced, none with lines.
inline dad_state products_1_to(int count) {
  dad_state state;
  for (int codigo = 1; codigo <= count; ++codigo) add_product(state, product(codigo));
  return state;
}

inline void add_line(dad_state& state, std::int32_t codigo, const std::string& texto) {
  TDescricao line;
  line.codigo = codigo;
  line.texto = texto;
  state.descricoes_rel.push_back(line);
  state.total_desc_rel = static_cast<std::int32_t>(state.descricoes_rel.size());
}

inline HeaderCaptions sample_captions() {
  return {"Vila Serena", "Comercial Aurora Ltda", "0042/26", "Preg\xE3o presencial"};
}

using Drawing = void (*)(report::ReportSystem&, report::Report&, dad_state&, const HeaderCaptions&);

inline report::Document draw(Drawing drawing, dad_state& state,
                             const HeaderCaptions& captions = sample_captions()) {
  return record_report([&](report::ReportSystem& system, report::Report& sender) {
    drawing(system, sender, state, captions);
  });
}
