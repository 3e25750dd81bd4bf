// The print callback draws the layout that the report selector names.
#include "reports/print_callback.h"

#include <gtest/gtest.h>

#include "report_tables.h"

namespace {

// Calls RvSystem1Print with different values of tipo_relatorio and finds out which layout was
// drawn from a heading that only this layout prints. L, C and P each select one layout; for the
// other values the page stays blank and the state is left alone.
struct Selection {
  const char* name;
  const char* tipo_relatorio;
  const char* heading;  // a heading only that layout prints; empty: nothing drawn
};

class PrintCallback : public ::testing::TestWithParam<Selection> {};

TEST_P(PrintCallback, DrawsTheSelectedLayout) {
  dad_state state = products_1_to(2);
  state.tipo_relatorio = GetParam().tipo_relatorio;
  // A value that drawing two products cannot leave behind: a layout that ran ends with 2, so a 7
  // afterwards shows that none did.
  state.atual = 7;
  const report::Document document =
      record_report([&](report::ReportSystem& system, report::Report& sender) {
        RvSystem1Print(system, sender, state, sample_captions());
      });

  // There is one page in every case, even when nothing is drawn on it.
  ASSERT_EQ(document.pages.size(), 1u);
  const report::Page& page = document.pages[0];
  if (*GetParam().heading) {
    EXPECT_EQ(runs_with(page, GetParam().heading).size(), 1u);
    EXPECT_EQ(state.atual, 2);
  } else {
    EXPECT_TRUE(page.runs.empty());
    EXPECT_EQ(state.atual, 7);
  }
}

// The letter must match in case: "L" draws the listing and "l" draws nothing.
INSTANTIATE_TEST_SUITE_P(Selectors, PrintCallback,
                         ::testing::Values(Selection{"ListingForL", "L", "VALOR UNIT."},
                                           Selection{"PriceCheckForC", "C", "VR unit."},
                                           Selection{"FinalProposalForP", "P",
                                                     "Valor total da proposta: R$ "},
                                           Selection{"NothingBeforeTheFirstCommand", "", ""},
                                           Selection{"NothingForALowerCaseLetter", "l", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
