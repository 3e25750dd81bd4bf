/*
 * Fills the product and description tables from the product index alone, so equal counts give
 * equal data, and ties each description to its product by code.
 */
#pragma once
// A quotation under way for the report benchmarks: `products` products with
// five description lines each, every fourth product still unpriced, texts in
// Windows-1252 and near their fields' capacity.
#include <cstdio>
#include <string>

#include "data/tables.h"
#include "reports/header_captions.h"

constexpr int kLinesPerProduct = 5;

// Pads to five digits, so 7 gives "00007"; the 12 bytes hold any 32-bit int with its sign and
// terminator.
inline std::string numbered(const char* text, int number) {
  char digits[12];
  std::snprintf(digits, sizeof digits, "%05d", number);
  return text + std::string(digits);
}

inline dad_state make_quotation(int products) {
  dad_state s;
  for (int p = 0; p < products; ++p) {
    TProduto produto;
    produto.codigo = 100'000 + p;
    produto.nome = numbered("SAB\xC3O EM P\xD3 MULTIUSO ", p);
    produto.unidade = "PACOTE 1 KG";
    produto.quantidade = 1250 + p % 100 * 0.5;
    if (p % 4 != 3) {
      // Prices repeat every 1000 products: p = 250 gives 12.3456 + 2.5 = 14.8456.
      produto.valor_unitario = 12.3456 + p % 1000 / 100.0;
      produto.marca = "AURORA";
    }
    s.produtos.push_back(produto);
    for (int d = 1; d <= kLinesPerProduct; ++d) {
      TDescricao line;
      line.codigo = produto.codigo;
      // The temporary string behind c_str() lives until this full statement ends, after numbered
      // has copied it.
      line.texto = numbered(
          ("Especifica\xE7\xE3o " + std::to_string(d) + ": embalagem pl\xE1stica, lote ").c_str(),
          p);
      s.descricoes_rel.push_back(line);
    }
  }
  // The totals are stored apart from the vectors, so they are set once both are filled.
  s.total_produtos = static_cast<std::int32_t>(s.produtos.size());
  s.total_desc_rel = static_cast<std::int32_t>(s.descricoes_rel.size());
  return s;
}

inline const HeaderCaptions kCaptions{"Vila Serena", "Comercial Aurora Ltda", "0042/26",
                                      "Preg\xE3o presencial"};
