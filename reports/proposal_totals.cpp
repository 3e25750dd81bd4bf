#include "reports/proposal_totals.h"

#include "data/priced.h"

namespace {

// What a line total adds to the proposal's total: its general form, cut after
// two decimals when it has a ",", read back; 5E-5 holds no "," and adds whole.
extended cut_line_total(double valor_total_item) {
  std::string text = general_number(valor_total_item);
  if (text.find(',') != std::string::npos) text = cut_total(text);
  return read_with_default(text, 0);
}

}  // namespace

void compute_proposal_totals(dad_state& state) {
  state.valor_total_proposta = 0;
  state.soma_validacao = 0;
  walk_products(state, [&state](const TProduto& produto) {
    if (!priced(produto)) return;
    const double total_item = produto.quantidade * produto.valor_unitario;
    state.valor_total_proposta =
        static_cast<double>(state.valor_total_proposta + cut_line_total(total_item));
    state.soma_validacao = static_cast<double>(state.soma_validacao +
                                               static_cast<extended>(produto.codigo) *
                                                   static_cast<extended>(produto.valor_unitario));
  });
  state.soma_validacao = static_cast<double>(state.soma_validacao + kValidationOffset);
}
