#pragma once
// The page loop that the three layouts share, driven by a table of what
// differs between them: sheet, thresholds, steps, where each text goes and
// what an unpriced product shows.
//
// Every product opens a new page first when y lies below the threshold; its
// description lines then follow it, past the threshold and over the footer's
// line if need be. Only a line that would fall off the sheet or into its
// unprinted foot, where it would be lost, moves on: the page ends as at any break and the lines go
// on from the top of the next one. A page is numbered only by its footer, so the closing footer of
// a report without products says page 0.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/numbers.h"
#include "data/tables.h"
#include "reports/header_captions.h"

namespace report {
class Report;
class ReportSystem;
}  // namespace report

// The listing's closing line and the proposal's, ASCII in every code page.
inline constexpr char kValidityLine[] = "Validade da proposta 60 dias.";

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

// What a product without a price prints.
enum class UnpricedLine {
  Whole,          // every column, the prices as zero
  WithoutPrices,  // code, name, unit, quantity and its description lines
  Absent,         // nothing at all, and y stays where it was
};

struct PageLayout {
  // The page loop, in centimetres from the top edge to the baseline.
  double y_start;  // above the threshold, so that the first product opens page 1
  double threshold;
  double y_after_header;       // also where description lines go on after a page break
  extended step_before_lines;  // after the product line, before its first description line
  extended step_after_product;
  double sheet_height;  // no description line is printed in its unprinted foot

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
  UnpricedLine unpriced;

  // Footers of the loop's page breaks and the closing footer, size 8, on one
  // baseline.
  double footer_y;
  std::string_view continuation;  // UTF-8
  double continuation_x;
  double page_number_x;
  bool closing_validity;  // kValidityLine at X 1 before the closing number
};

// Draws one report on the layout: the product loop, then either the closing
// footer or an ending of the report's own, which uses the drawer's texts and
// pages.
class PageDrawer {
 public:
  PageDrawer(const PageLayout& layout, report::ReportSystem& system, report::Report& sender,
             dad_state& state, const HeaderCaptions& captions);

  // Every product in table order: `atual` ends at their number and
  // `valor_total_item` holds the last line total printed.
  void draw_products();
  // The page number, and the validity line where the layout has one.
  void draw_closing_footer();

  // The baseline of the next line.
  double y() const { return y_; }
  void set_y(double y) { y_ = y; }

  void print(const std::string& text, double y, double x, std::int32_t size);
  // "página " and the number of the page open, in size 8.
  void print_page_number(double y, double x);
  // Starts a new page, with the page header but no column headings and the
  // city in `city_size`; the footer of the page that ends is the caller's.
  void begin_headless_page(std::int32_t city_size);

 private:
  void print(const std::string& text, double y, const TextPlace& place) {
    print(text, y, place.x, place.size);
  }
  // The break of the product loop: footer, new page, header and headings.
  void open_page();
  void print_page_header(std::int32_t city_size, bool headings);
  void print_product(const TProduto& produto);

  const PageLayout& layout_;
  report::ReportSystem& system_;
  report::Report& sender_;
  dad_state& state_;
  const HeaderCaptions& captions_;
  // The constant texts in the reports' code page, converted once a report.
  const std::string page_label_;
  const std::string continuation_;
  const std::vector<std::string> headings_;
  std::int32_t pagina_ = 0;
  double y_;
};

// The whole report on a layout that ends with its closing footer.
void draw_pages(const PageLayout& layout, report::ReportSystem& RvSystem1, report::Report& Sender,
                dad_state& state, const HeaderCaptions& captions);
