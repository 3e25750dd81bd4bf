#pragma once
// The two drawings of the print callback for the selectors "L" and "C": every
// page of the report in one call, from the loaded product table, the reports'
// description lines and the header captions.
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
