#pragma once
// The three drawings of the print callback for the selectors "L", "C" and "P":
// every page of the report in one call, from the loaded product table, the
// reports' description lines and the header captions.
#include "data/tables.h"
#include "reports/header_captions.h"

namespace report {
class Report;
class ReportSystem;
}  // namespace report

// Portrait: every product with quantity, unit price and line total.
void draw_product_listing(report::ReportSystem& RvSystem1, report::Report& Sender, dad_state& state,
                          const HeaderCaptions& captions);

// Landscape: every product; unit price, line total and brand of the priced ones.
void draw_price_check(report::ReportSystem& RvSystem1, report::Report& Sender, dad_state& state,
                      const HeaderCaptions& captions);

// Landscape: the priced products, the proposal's total and validation code,
// from valor_total_proposta and soma_validacao; sets codigo_validacao.
void draw_final_proposal(report::ReportSystem& RvSystem1, report::Report& Sender, dad_state& state,
                         const HeaderCaptions& captions);
