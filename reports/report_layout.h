#pragma once
// The page loop that the product listing and the price check share, driven by
// a table of what differs between them: sheet, thresholds, steps, where each
// text goes and which fields an unpriced product shows.
//
// Every product opens a new page first when y lies below the threshold; its
// description lines then follow it wherever they fall, even off the sheet.
// A page is numbered only by its footer, so the closing footer of a report
// without products says page 0.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "data/numbers.h"
#include "data/tables.h"
#include "reports/header_captions.h"

namespace report {
class Report;
class ReportSystem;
}  // namespace report

struct TextPlace {
  double x;
  std::int32_t size;
};

struct HeaderLine {
  double y;
  std::int32_t size;
};

struct ColumnHeading {
  std::string_view text;  // UTF-8
  double x;
};

struct PageLayout {
  // The page loop, in centimetres from the top edge to the baseline.
  double y_start;  // above the threshold, so that the first product opens page 1
  double threshold;
  double y_after_header;
  extended step_after_product;

  // Page header: city, supplier, then process and type joined by the
  // separator, centred by header_x (-1 on 21 cm, 0 on 27 cm).
  double header_x;
  HeaderLine header_lines[3];
  std::string_view separator;

  std::vector<ColumnHeading> headings;  // size 10 at Y 4

  // Product line.
  TextPlace codigo;
  TextPlace nome;
  TextPlace unidade;
  TextPlace quantidade;
  TextPlace valor_unitario;
  TextPlace valor_total;
  std::optional<TextPlace> marca;
  std::string_view unit_price_pattern;
  bool prices_only_when_priced;  // price, total and brand left out of unpriced lines

  // Footers, size 8, all on one baseline.
  double footer_y;
  std::string_view continuation;  // UTF-8
  double continuation_x;
  double page_number_x;
  bool closing_validity;  // "Validade da proposta 60 dias." at X 1 before the closing number
};

// Draws every page of the report: `atual` runs over the products and ends at
// their number; `valor_total_item` holds the last line total printed.
void draw_pages(const PageLayout& layout, report::ReportSystem& RvSystem1, report::Report& Sender,
                dad_state& state, const HeaderCaptions& captions);
