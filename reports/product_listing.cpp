#include "reports/layouts.h"
#include "reports/report_layout.h"

namespace {

const PageLayout& listing_layout() {
  // clang-format off
  static const PageLayout layout{
      // page loop: y before the first product, threshold, y after a header, steps
      // before the description lines and after a product; A4 upright
      26.0, 25.0, 6.0, 0.0L, 0.6L, 29.7,
      // page header: centred on 21 cm; city, supplier, process and type; separator
      -1, {{1.0, 14}, {1.6, 14}, {2.4, 12}}, "   -   ",
      // column headings
      {{"CÓD.", 1}, {"NOME DO PRODUTO", 3}, {"UNIDADE", 10}, {"QUANT.", 14},
       {"VALOR UNIT.", 16}, {"VALOR TOTAL", 18.5}},
      // product line: code, name, unit, quantity, unit price, line total, no brand
      {1, 9}, {3, 9}, {10, 9}, {14, 9}, {16, 9}, {18.5, 8}, std::nullopt,
      // unit price form; an unpriced product shows 0,00 and 0,00
      "####,##0.00##", UnpricedLine::Whole,
      // footers: baseline, continuation and its X, page number X, validity line
      27, " =====     continua     =====", 10, 18, true};
  // clang-format on
  return layout;
}

}  // namespace

void draw_product_listing(report::ReportSystem& RvSystem1, report::Report& Sender, dad_state& state,
                          const HeaderCaptions& captions) {
  draw_pages(listing_layout(), RvSystem1, Sender, state, captions);
}
