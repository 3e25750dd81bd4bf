/*
 * Draws the product listing by giving the shared page loop a constant table of positions, sizes
 * and texts, built on the first call and then reused.
 */
#include "reports/layouts.h"
#include "reports/report_layout.h"

namespace {

// The start at 26.0 exceeds the 25.0 threshold, so the first product opens page 1 at 6.0; two
// description lines go to 6.6 and 7.2, and the next product to 7.8.
const PageLayout& listing_layout() {
  // A4 upright, centred on 21 cm; no brand column; an unpriced product shows
  // 0,00 and 0,00.
  static const PageLayout layout{
      .y_start = 26.0,
      .threshold = 25.0,
      .y_after_header = 6.0,
      .step_before_lines = 0.0L,
      .step_after_product = 0.6L,
      .sheet_height = 29.7,
      .header_x = -1,
      .header_lines = {{1.0, 14}, {1.6, 14}, {2.4, 12}},
      .separator = "   -   ",
      .headings = {{"CÓD.", 1},
                   {"NOME DO PRODUTO", 3},
                   {"UNIDADE", 10},
                   {"QUANT.", 14},
                   {"VALOR UNIT.", 16},
                   {"VALOR TOTAL", 18.5}},
      .codigo = {1, 9},
      .nome = {3, 9},
      .unidade = {10, 9},
      .quantidade = {14, 9},
      .valor_unitario = {16, 9},
      .valor_total = {18.5, 8},
      .marca = std::nullopt,
      .unit_price_pattern = "####,##0.00##",
      .unpriced = UnpricedLine::Whole,
      .footer_y = 27,
      .continuation = " =====     continua     =====",
      .continuation_x = 10,
      .page_number_x = 18,
      .closing_validity = true,
  };
  // PageDrawer keeps a reference to this table, so it has to outlive the call.
  return layout;
}

}  // namespace

void draw_product_listing(report::ReportSystem& RvSystem1, report::Report& Sender, dad_state& state,
                          const HeaderCaptions& captions) {
  draw_pages(listing_layout(), RvSystem1, Sender, state, captions);
}
