#pragma once
// The product-table tests run in a fresh folder, with a fresh state and a
// recording progress window, and leave no fault planned. The builders below
// make a product and a header record from their fields.
#include <gtest/gtest.h>

#include <string>

#include "data/fake_progress.h"
#include "data/tables.h"
#include "support/fault_guard.h"
#include "support/temp_folder.h"

class InDiskette : public ::testing::Test {
 protected:
  FaultGuard fault_guard;

  TempFolder folder;
  dad_state state;
  FakeProgress progress;
};

inline TProduto produto(std::int32_t codigo, const std::string& nome, const std::string& unidade,
                        double quantidade, const std::string& marca, double valor_unitario) {
  TProduto p;
  p.codigo = codigo;
  p.nome = nome;
  p.unidade = unidade;
  p.quantidade = quantidade;
  p.marca = marca;
  p.valor_unitario = valor_unitario;
  return p;
}

inline TCliente header_record(const std::string& cidade, const std::string& fornecedor,
                              const std::string& processo, const std::string& tipo,
                              const std::string& cnpj_cpf, std::int32_t tabela_criada) {
  TCliente c;
  c.cidade = cidade;
  c.fornecedor = fornecedor;
  c.processo = processo;
  c.tipo = tipo;
  c.cnpj_cpf = cnpj_cpf;
  c.tabela_criada = tabela_criada;
  return c;
}
