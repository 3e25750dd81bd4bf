#pragma once
// The product-table tests run in a fresh folder, with a fresh state and a
// recording progress window, and leave no fault planned.
#include <gtest/gtest.h>

#include <string>

#include "data/fake_progress.h"
#include "data/tables.h"
#include "platform/rtl/faults.h"
#include "support/temp_folder.h"

class InDiskette : public ::testing::Test {
 protected:
  ~InDiskette() override { rtl::faults::clear(); }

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
