// The one walk over the products the table really holds: a counter can say
// more rows than there are (a release keeps it, a failed count leaves it over
// the old rows), and no loop may read past the rows.
#include "data/tables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Takes the counter apart from the rows, so that a case can make the two disagree.
dad_state table_of(const std::vector<std::int32_t>& codigos, std::int32_t total_produtos) {
  dad_state state;
  for (std::int32_t codigo : codigos) {
    TProduto produto;
    produto.codigo = codigo;
    state.produtos.push_back(produto);
  }
  state.total_produtos = total_produtos;
  return state;
}

struct TableCase {
  const char* name;
  std::vector<std::int32_t> codigos;  // the rows held
  std::int32_t total_produtos;
  // The codes expected from the walk, in table order.
  std::vector<std::int32_t> walked;
};

const TableCase kTables[] = {
    {"a counter equal to the rows", {7, 8, 9}, 3, {7, 8, 9}},
    {"a counter beyond the rows", {7}, 2, {7}},
    {"a released table with its counter kept", {}, 5, {}},
    {"a counter short of the rows", {7, 8, 9}, 2, {7, 8}},
    {"a counter of zero", {7, 8}, 0, {}},
    {"a negative counter", {7, 8}, -1, {}},
};

TEST(ProductWalk, VisitsOnlyTheRowsHeldUpToTheCounter) {
  for (const TableCase& t : kTables) {
    SCOPED_TRACE(t.name);
    dad_state state = table_of(t.codigos, t.total_produtos);
    std::vector<std::int32_t> walked;
    std::vector<std::int32_t> atual_seen;
    // The callback reads atual through the state while the walk runs, so atual must already hold
    // the index of the row when the callback is called.
    walk_products(state, [&](const TProduto& produto) {
      walked.push_back(produto.codigo);
      atual_seen.push_back(state.atual);
    });
    EXPECT_EQ(walked, t.walked);
    for (std::size_t i = 0; i < atual_seen.size(); ++i)
      EXPECT_EQ(atual_seen[i], static_cast<std::int32_t>(i));
    const auto rows = static_cast<std::int32_t>(t.walked.size());
    EXPECT_EQ(state.atual, rows) << "atual ends at the number walked";
    // products_held must agree with the walk: the smaller of counter and rows, and never below 0,
    // so a counter of -1 over two rows gives 0.
    EXPECT_EQ(products_held(state), rows);
  }
}

// Index 1 is the case that matters: it is below the counter of 2 but past the one row, so it must
// give a null pointer.
TEST(ProductWalk, AnIndexReachesOnlyAProductHeld) {
  dad_state state = table_of({7}, 2);
  const struct {
    std::int32_t index;
    bool held;
  } indexes[] = {{-1, false}, {0, true}, {1, false}, {2, false}};
  for (const auto& i : indexes) {
    SCOPED_TRACE(i.index);
    // Compares addresses: the result points at the row in the table, not at a copy.
    EXPECT_EQ(product_at(state, i.index), i.held ? &state.produtos[0] : nullptr);
  }
}

// The same limit on another row type, with the counter pushed to the largest 32-bit value:
// 2147483647 over three lines gives 3, and -5 gives 0.
TEST(RowsHeld, TheCounterNeverPastTheTable) {
  const std::vector<TDescricao> lines(3);
  const struct {
    std::int32_t count;
    std::int32_t rows;
  } counts[] = {{-5, 0}, {0, 0}, {2, 2}, {3, 3}, {4, 3}, {2147483647, 3}};
  for (const auto& c : counts) EXPECT_EQ(rows_held(c.count, lines), c.rows) << c.count;
}

}  // namespace
