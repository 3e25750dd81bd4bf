/*
 * Pins the boundary for a unit price to count, and what flag_nothing_priced leaves in a state:
 * codigo_erro is 1 when no row held has a price above zero and 0 otherwise, while atual ends at
 * the number of rows walked.
 */
#include "data/priced.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// The cases sit right beside zero: -0.0 compares equal to 0.0, NaN compares false with any number,
// and denorm_min is the smallest double still above zero, so a tolerance or a rounding to cents
// would break it.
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

// A counter beyond the rows held, as a failed line count leaves it: only the
// rows are looked at.
TEST(FlagNothingPriced, LooksOnlyAtTheRowsHeld) {
  dad_state state;
  state.produtos.resize(1);
  state.total_produtos = 3;
  flag_nothing_priced(state);
  EXPECT_EQ(state.codigo_erro, 1);
  EXPECT_EQ(state.atual, 1);
}

TEST(FlagNothingPriced, VisitsEveryProduct) {
  const struct {
    const char* name;
    std::vector<double> prices;
    std::int32_t codigo_erro;
  } tables[] = {
      {"an empty table", {}, 1},
      {"zero and negative prices", {0, -2, 0}, 1},
      {"the first priced", {0.0001, 0, 0}, 0},
      {"only the last priced", {0, -1, 3}, 0},
  };
  for (const auto& t : tables) {
    dad_state state;
    for (double price : t.prices) {
      TProduto produto;
      produto.valor_unitario = price;
      state.produtos.push_back(produto);
    }
    state.total_produtos = static_cast<std::int32_t>(state.produtos.size());
    // 7 is neither of the two results, so a call that left codigo_erro untouched would fail every
    // case.
    state.codigo_erro = 7;
    flag_nothing_priced(state);
    EXPECT_EQ(state.codigo_erro, t.codigo_erro) << t.name;
    // The walk may not stop at the first price found: {0.0001, 0, 0} must still end with atual at
    // 3.
    EXPECT_EQ(state.atual, state.total_produtos) << t.name;
  }
}

}  // namespace
