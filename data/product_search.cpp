/*
 * Hands one of two match tests to walk_products, which moves `atual` while each match copies it
 * into `marcador`.
 */
#include "data/product_search.h"

#include "data/numbers.h"

void find_product(dad_state& state, const std::string& texto) {
  state.atual = 0;
  state.marcador = -1;
  if (state.tipo_busca.str() == "C") {
    state.contador = read_whole(texto).value;
    walk_products(state, [&state](const TProduto& produto) {
      if (produto.codigo == state.contador) state.marcador = state.atual;
    });
  } else {
    // find gives 0 for an empty text, so untested it would match every product.
    walk_products(state, [&state, &texto](const TProduto& produto) {
      if (!texto.empty() && produto.nome.str().find(texto) != std::string::npos)
        state.marcador = state.atual;
    });
  }
}
