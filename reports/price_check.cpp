/*
 * Describes the price check's pages as a table of positions, sizes and texts, and leaves all the
 * drawing to draw_pages(). Unlike the final proposal, it adds nothing of its own after the
 * products.
 */
#include "reports/layouts.h"
#include "reports/report_layout.h"

namespace {

// The layout is built on the first call and lives until the program ends, so the returned
// reference stays valid. Each column's x repeats that of its heading, such as 16.5 for the unit
// price, so a column is moved by changing both.
const PageLayout& price_check_layout() {
  // A4 across, centred on 27 cm; an unpriced product shows neither prices nor
  // brand.
  static const PageLayout layout{
      .y_start = 20.0,
      .threshold = 19.0,
      .y_after_header = 5.0,
      .step_before_lines = 0.0L,
      .step_after_product = 0.5L,
      .sheet_height = 21.0,
      .header_x = 0,
      .header_lines = {{1.0, 15}, {1.7, 15}, {2.4, 15}},
      .separator = "      -      ",
      .headings = {{"CÓD.", 1},
                   {"NOME DO PRODUTO", 3},
                   {"UNIDADE", 9},
                   {"QUANT.", 14},
                   {"VR unit.", 16.5},
                   {"VR total", 19},
                   {"MARCA", 21.5}},
      .codigo = {1, 8},
      .nome = {3, 8},
      .unidade = {9, 8},
      .quantidade = {14, 8},
      .valor_unitario = {16.5, 8},
      .valor_total = {19, 8},
      .marca = TextPlace{21.5, 8},
      .unit_price_pattern = "####,##0.0000",
      .unpriced = UnpricedLine::WithoutPrices,
      .footer_y = 20,
      .continuation = "=====     continua     =====",
      .continuation_x = 15,
      .page_number_x = 25,
      .closing_validity = false,
  };
  return layout;
}

}  // namespace

void draw_price_check(report::ReportSystem& RvSystem1, report::Report& Sender, dad_state& state,
                      const HeaderCaptions& captions) {
  draw_pages(price_check_layout(), RvSystem1, Sender, state, captions);
}
