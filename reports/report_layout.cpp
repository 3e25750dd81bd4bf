/*
 * Turns the loaded tables into printed pages by moving one baseline, y_, down the sheet. For each
 * product the loop breaks the page if needed, prints the product line, then its description lines,
 * found through an index sorted by code. A break ends the open page with its footer, counts the
 * new one and sets y_ under the new header. The layout decides positions and what an unpriced
 * product shows, while the page count and y_ live in the drawer and must follow the pages really
 * started.
 */
#include "reports/report_layout.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "data/priced.h"
#include "platform/report/report.h"
#include "reports/text_output.h"

namespace {

const std::string kFace = "Arial";
constexpr extended kLineStep = 0.6L;  // before each description line
constexpr double kDescriptionX = 3;
constexpr std::int32_t kDescriptionSize = 9;
constexpr double kHeadingY = 4;
constexpr std::int32_t kHeadingSize = 10;
constexpr std::int32_t kFooterSize = 8;
constexpr double kValidityX = 1;
// Printers leave the last few millimetres of a sheet unprinted (about 4 mm on
// common ones), and a line needs room for its descenders: a description line
// whose baseline lies closer than this to the sheet's lower edge goes on the
// next page.
constexpr double kUnprintedFoot = 0.45;

// y moves in extended precision and is kept as a double, step by step.
double advance(double y, extended step) {
  return static_cast<double>(static_cast<extended>(y) + step);
}

// The reports' description lines grouped by product code, each group in table
// order, so that every product finds its lines without scanning the table.
class LinesByCode {
 public:
  // Keeps a reference to the table and sorts row numbers, not rows, so the description table must
  // stay unchanged while this object is in use.
  explicit LinesByCode(const dad_state& state) : lines_(state.descricoes_rel) {
    order_.resize(static_cast<std::size_t>(rows_held(state.total_desc_rel, lines_)));
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    // The sort must be stable: it is what keeps lines of equal code in table order. Codes 7, 3, 7
    // give the row order 1, 0, 2, so product 7 gets rows 0 and 2.
    std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
      return lines_[a].codigo < lines_[b].codigo;
    });
  }

  template <typename Visit>
  void for_each(std::int32_t codigo, Visit visit) const {
    // Finds the first row of the code by binary search, which relies on the sorted order; a code
    // without lines ends the loop below before any visit.
    auto first =
        std::lower_bound(order_.begin(), order_.end(), codigo,
                         [this](std::size_t i, std::int32_t c) { return lines_[i].codigo < c; });
    for (auto i = first; i != order_.end() && lines_[*i].codigo == codigo; ++i) visit(lines_[*i]);
  }

 private:
  const std::vector<TDescricao>& lines_;
  std::vector<std::size_t> order_;
};

// Keeps the order of the layout's headings, because the header pairs each text with its x by
// index.
std::vector<std::string> heading_texts(const PageLayout& layout) {
  std::vector<std::string> texts;
  for (const ColumnHeading& heading : layout.headings) texts.push_back(ansi_text(heading.text));
  return texts;
}

}  // namespace

PageDrawer::PageDrawer(const PageLayout& layout, report::ReportSystem& system,
                       report::Report& sender, dad_state& state, const HeaderCaptions& captions)
    : layout_(layout),
      system_(system),
      sender_(sender),
      state_(state),
      captions_(captions),
      page_label_(ansi_text("página ")),
      continuation_(ansi_text(layout.continuation)),
      headings_(heading_texts(layout)),
      y_(layout.y_start) {}

void PageDrawer::draw_products() {
  const LinesByCode lines(state_);
  walk_products(state_, [this, &lines](const TProduto& produto) {
    // Comes before the unpriced test, so a product that prints nothing can still open a page. A
    // baseline exactly on the threshold stays on the current page.
    if (y_ > layout_.threshold) open_page();
    if (layout_.unpriced == UnpricedLine::Absent && !priced(produto)) return;
    print_product(produto);
    y_ = advance(y_, layout_.step_before_lines);
    lines.for_each(produto.codigo, [this](const TDescricao& line) {
      y_ = advance(y_, kLineStep);
      // On a 29.7 cm sheet a line at 29.2 stays, since 29.65 fits, while one at 29.4 moves on.
      // After the break it prints at y_after_header itself, with no further step.
      if (y_ + kUnprintedFoot > layout_.sheet_height) open_page();
      print(line.texto, y_, kDescriptionX, kDescriptionSize);
    });
    y_ = advance(y_, layout_.step_after_product);
  });
}

void PageDrawer::draw_closing_footer() {
  if (layout_.closing_validity) print(kValidityLine, layout_.footer_y, kValidityX, kFooterSize);
  print_page_number(layout_.footer_y, layout_.page_number_x);
}

void PageDrawer::print(const std::string& text, double y, double x, std::int32_t size) {
  imprime_texto(system_, text, kFace, y, x, size);
}

void PageDrawer::print_page_number(double y, double x) {
  print(page_label_ + whole_number(pagina_, 3), y, x, kFooterSize);
}

// Leaves y_ as it was, so a caller that goes on by y() has to set it for the new page.
void PageDrawer::begin_headless_page(std::int32_t city_size) {
  sender_.StartNewPage();
  ++pagina_;
  print_page_header(city_size, false);
}

void PageDrawer::open_page() {
  // With no page counted yet there is nothing to close: the first call prints no footer and starts
  // no page, but draws the header on the page already current.
  if (pagina_ > 0) {
    print(continuation_, layout_.footer_y, layout_.continuation_x, kFooterSize);
    print_page_number(layout_.footer_y, layout_.page_number_x);
    sender_.StartNewPage();
  }
  ++pagina_;
  print_page_header(layout_.header_lines[0].size, true);
  y_ = layout_.y_after_header;
}

void PageDrawer::print_page_header(std::int32_t city_size, bool headings) {
  const std::string titles[3] = {
      captions_.cidade, captions_.fornecedor,
      captions_.processo + std::string(layout_.separator) + captions_.tipo};
  const std::int32_t sizes[3] = {city_size, layout_.header_lines[1].size,
                                 layout_.header_lines[2].size};
  for (int i = 0; i < 3; ++i)
    print(titles[i], layout_.header_lines[i].y, layout_.header_x, sizes[i]);
  if (!headings) return;
  for (std::size_t i = 0; i < headings_.size(); ++i)
    print(headings_[i], kHeadingY, layout_.headings[i].x, kHeadingSize);
}

void PageDrawer::print_product(const TProduto& produto) {
  print(whole_number(produto.codigo), y_, layout_.codigo);
  print(produto.nome, y_, layout_.nome);
  print(produto.unidade, y_, layout_.unidade);
  print(pattern_number("####,##0.###", produto.quantidade), y_, layout_.quantidade);
  // Ends the line for WithoutPrices, leaving out the brand as well and keeping valor_total_item
  // from the last priced product. Absent products never get this far.
  if (layout_.unpriced != UnpricedLine::Whole && !priced(produto)) return;
  print(pattern_number(layout_.unit_price_pattern, produto.valor_unitario), y_,
        layout_.valor_unitario);
  // The state keeps the full product; the cut applies to the printed text alone. 3 times 1,239 is
  // 3,717 and prints as 3,71, not rounded to 3,72.
  state_.valor_total_item = produto.quantidade * produto.valor_unitario;
  print(cut_total(pattern_number("####,##0.00##", state_.valor_total_item)), y_,
        layout_.valor_total);
  if (layout_.marca) print(produto.marca, y_, *layout_.marca);
}

void draw_pages(const PageLayout& layout, report::ReportSystem& RvSystem1, report::Report& Sender,
                dad_state& state, const HeaderCaptions& captions) {
  PageDrawer drawer(layout, RvSystem1, Sender, state, captions);
  // The products go first, because the closing footer prints the page count they leave.
  drawer.draw_products();
  drawer.draw_closing_footer();
}
