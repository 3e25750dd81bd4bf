#include "reports/layouts.h"
#include "reports/report_layout.h"

namespace {

const PageLayout& price_check_layout() {
  // clang-format off
  static const PageLayout layout{
      // page loop: y before the first product, threshold, y after a header, steps
      // before the description lines and after a product; A4 across
      20.0, 19.0, 5.0, 0.0L, 0.5L, 21.0,
      // page header: centred on 27 cm; city, supplier, process and type; separator
      0, {{1.0, 15}, {1.7, 15}, {2.4, 15}}, "      -      ",
      // column headings
      {{"CÓD.", 1}, {"NOME DO PRODUTO", 3}, {"UNIDADE", 9}, {"QUANT.", 14},
       {"VR unit.", 16.5}, {"VR total", 19}, {"MARCA", 21.5}},
      // product line: code, name, unit, quantity, unit price, line total, brand
      {1, 8}, {3, 8}, {9, 8}, {14, 8}, {16.5, 8}, {19, 8}, TextPlace{21.5, 8},
      // unit price form; an unpriced product shows neither prices nor brand
      "####,##0.0000", UnpricedLine::WithoutPrices,
      // footers: baseline, continuation and its X, page number X, no validity line
      20, "=====     continua     =====", 15, 25, false};
  // clang-format on
  return layout;
}

}  // namespace

void draw_price_check(report::ReportSystem& RvSystem1, report::Report& Sender, dad_state& state,
                      const HeaderCaptions& captions) {
  draw_pages(price_check_layout(), RvSystem1, Sender, state, captions);
}
