// The final proposal's total and validation sum, row by row over small tables.
#include "reports/proposal_totals.h"

#include <gtest/gtest.h>

#include <vector>

#include "report_tables.h"

namespace {

struct Priced {
  std::int32_t codigo;
  double quantidade;
  double valor_unitario;
};

struct TotalsCase {
  const char* name;
  std::vector<Priced> products;
  double total;              // valor_total_proposta
  extended codes_by_prices;  // soma_validacao before the offset
};

const TotalsCase kTotals[] = {
    {"LineTotalIsCutNotRounded", {{1, 1, 1234.5678}}, 1234.56, 1234.5678},
    // 2,99999 in the general form; the document prints the line as 3,00.
    {"NearlyThreeAddsTwoNinetyNine", {{1, 0.001, 2999.99}}, 2.99, 2999.99},
    // 5E-5 holds no comma: added whole. A price of 0.0001 counts as priced.
    {"TinyLineTotalInExponentFormAddsWhole", {{2, 0.5, 0.0001}}, 5e-5, 2 * extended{0.0001}},
    {"CodesTimesPricesWhateverTheQuantities", {{10, 7, 1.5}, {20, 0.25, 2}}, 11, 55},
    {"UnpricedProductsTakeNoPart", {{5, 3, 0}, {10, 2, 1.5}, {6, 4, -2}}, 3, 15},
    {"NothingPricedLeavesTheOffsetAlone", {{5, 3, 0}, {6, 4, -2}}, 0, 0},
    {"AnEmptyTableLeavesTheOffsetAlone", {}, 0, 0},
    {"NegativeCodesSubtract", {{-4, 1, 2.5}, {3, 1, 1}}, 3.5, -7},
    // 10^16 is written 1E16, without a comma: added whole.
    {"HugeLineTotalWithoutCommaAddsWhole", {{1, 1e6, 1e10}}, 1e16, 1e10},
    // 99999999999999,9: fifteen digits, nothing to cut.
    {"LineTotalOfFifteenDigits", {{1, 1, 99999999999999.9}}, 99999999999999.9, 99999999999999.9},
    // The general form of 2,5E15 holds a comma: the cut keeps "2,5E", which
    // reads back as 2.5.
    {"LineTotalInExponentFormWithACommaIsCutAtIt", {{1, 1, 2.5e15}}, 2.5, 2.5e15},
};

class ProposalTotals : public ::testing::TestWithParam<TotalsCase> {
 protected:
  static dad_state table() {
    dad_state state;
    for (const Priced& p : GetParam().products)
      add_product(state, product(p.codigo, p.quantidade, p.valor_unitario));
    return state;
  }
};

TEST_P(ProposalTotals, TotalAndValidationSum) {
  const TotalsCase& row = GetParam();
  dad_state state = table();
  state.valor_total_proposta = 99;
  state.soma_validacao = 99;
  compute_proposal_totals(state);

  EXPECT_EQ(state.valor_total_proposta, row.total);
  EXPECT_EQ(state.soma_validacao, static_cast<double>(row.codes_by_prices + kValidationOffset));
  EXPECT_EQ(state.atual, state.total_produtos);
}

INSTANTIATE_TEST_SUITE_P(Tables, ProposalTotals, ::testing::ValuesIn(kTotals),
                         [](const auto& info) { return std::string(info.param.name); });

// A counter beyond the rows held, as a failed line count leaves it: only the
// rows count.
TEST(ProposalTotalsOverACounterBeyondTheRows, SumOnlyTheRowsHeld) {
  dad_state state;
  add_product(state, product(10, 2, 1.5));
  state.total_produtos = 3;
  compute_proposal_totals(state);
  EXPECT_EQ(state.valor_total_proposta, 3);
  EXPECT_EQ(state.soma_validacao, static_cast<double>(15 + kValidationOffset));
  EXPECT_EQ(state.atual, 1);
}

TEST(ValidationSum, IsAddedUpInExtendedPrecision) {
  // 2469135.782 + 5 x 7654323.123 + the offset 48271.0371 is 40789022.4341; in
  // extended precision the sum lands on the double nearest to it; products and
  // sums in doubles would end one step below, at 40789022.434099995.
  dad_state state;
  add_product(state, product(1, 3, 2469135.782));
  add_product(state, product(5, 3, 7654323.123));
  compute_proposal_totals(state);
  EXPECT_EQ(state.soma_validacao, 40789022.4341);
}

TEST(ValidationOffset, HasAFractionThatADoubleCannotHoldExactly) {
  // The offset is a true extended value: rounding it to a double changes it.
  EXPECT_NE(static_cast<extended>(static_cast<double>(kValidationOffset)), kValidationOffset);
}

}  // namespace
