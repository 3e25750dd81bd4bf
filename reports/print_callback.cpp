#include "reports/print_callback.h"

#include "reports/layouts.h"

// Independent tests, not an else-chain: the selector holds one letter, so at
// most one draws.
void RvSystem1Print(report::ReportSystem& RvSystem1, report::Report& Sender, dad_state& state,
                    const HeaderCaptions& captions) {
  if (state.tipo_relatorio == "L") draw_product_listing(RvSystem1, Sender, state, captions);
  if (state.tipo_relatorio == "C") draw_price_check(RvSystem1, Sender, state, captions);
  if (state.tipo_relatorio == "P") draw_final_proposal(RvSystem1, Sender, state, captions);
}
