#include "data/priced.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Priced, OnlyAUnitPriceAboveZero) {
  const struct {
    const char* name;
    double valor_unitario;
    bool priced;
  } prices[] = {
      {"zero", 0.0, false},
      {"negative zero", -0.0, false},
      {"negative", -1.25, false},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), false},
      {"the smallest positive", std::numeric_limits<double>::denorm_min(), true},
      {"a price", 1.25, true},
  };
  for (const auto& p : prices) {
    TProduto produto;
    produto.valor_unitario = p.valor_unitario;
    EXPECT_EQ(priced(produto), p.priced) << p.name;
  }
}

}  // namespace
