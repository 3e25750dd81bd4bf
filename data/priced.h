#pragma once
#include "data/records.h"
#include "data/tables.h"

// A product counts as priced once its unit price is above 0.
inline bool priced(const TProduto& p) { return p.valor_unitario > 0; }

// codigo_erro: 1 when no product of the loaded table is priced, 0 otherwise.
// Every product is visited, so `atual` ends at their number.
inline void flag_nothing_priced(dad_state& state) {
  state.codigo_erro = 1;
  walk_products(state, [&state](const TProduto& produto) {
    if (priced(produto)) state.codigo_erro = 0;
  });
}
