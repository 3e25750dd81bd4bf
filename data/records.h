#pragma once
// The records the program keeps in memory and in its working files.
#include <cstdint>

#include "data/short_string.h"

struct TProduto {
  ShortString<30> nome;
  ShortString<20> unidade;  // the unit's description, not its code
  std::int32_t codigo = 0;
  double quantidade = 0;
  ShortString<20> marca;
  double valor_unitario = 0;  // 0: not priced
};

struct TDescricao {
  std::int32_t codigo = 0;  // the product the line belongs to
  ShortString<60> texto;
};

struct TUnidade {
  ShortString<2> sigla;
  ShortString<20> descricao;
};

// The header record, the one 176-byte record of "cliente.tmr".
struct TCliente {
  ShortString<60> cidade;
  ShortString<60> fornecedor;
  ShortString<13> processo;
  ShortString<20> tipo;
  ShortString<14> cnpj_cpf;
  std::int32_t tabela_criada = 0;  // 1 once the delivered product files were converted
};
