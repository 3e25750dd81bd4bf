#include <string>

#include "reports/layouts.h"
#include "reports/report_layout.h"
#include "reports/text_output.h"

namespace {

const PageLayout& final_proposal_layout() {
  // A4 across, centred on 27 cm; an unpriced product leaves no trace; the
  // proposal ends with a closing of its own.
  static const PageLayout layout{
      .y_start = 20.0,
      .threshold = 18.0,
      .y_after_header = 5.0,
      .step_before_lines = 0.5L,
      .step_after_product = 1.5L,
      .sheet_height = 21.0,
      .header_x = 0,
      .header_lines = {{1.0, 14}, {1.7, 14}, {2.4, 12}},
      .separator = "   -   ",
      .headings = {{"CÓD.", 1},
                   {"NOME DO PRODUTO", 3},
                   {"UNIDADE", 9},
                   {"QUANT.", 14},
                   {"VR unit.", 16.5},
                   {"VR total", 19},
                   {"MARCA", 21.5}},
      .codigo = {1, 8},
      .nome = {2.5, 8},
      .unidade = {9, 8},
      .quantidade = {14, 8},
      .valor_unitario = {16.5, 8},
      .valor_total = {19, 8},
      .marca = TextPlace{21.5, 8},
      .unit_price_pattern = "####,##0.0000",
      .unpriced = UnpricedLine::Absent,
      .footer_y = 19,
      .continuation = "=====     continua      =====",
      .continuation_x = 15,
      .page_number_x = 25,
      .closing_validity = false,
  };
  return layout;
}

// The pages begun after the product loop: city in 16, no headings.
constexpr std::int32_t kLateCitySize = 16;
constexpr double kFooterY = 20;  // footers after the loop, and the closing page number
constexpr double kContinuationX = 15;
constexpr double kPageNumberX = 25;
constexpr double kValidityY = 19;
constexpr double kValidityX = 1;
constexpr std::int32_t kFooterSize = 8;

// The integer part of the validation sum as its fixed form of width 15 with 15
// decimals writes it, sign included, from the first 20 characters of that
// form; empty when its point lies beyond them (10^19 or more).
std::string validation_code(double soma_validacao) {
  const std::string written = fixed_number(soma_validacao, 15, 15).substr(0, 20);
  const std::size_t point = written.find('.');
  return point == std::string::npos ? std::string() : written.substr(0, point);
}

class ProposalEnd {
 public:
  ProposalEnd(PageDrawer& drawer, dad_state& state) : drawer_(drawer), state_(state) {}

  void draw() {
    if (drawer_.y() > 19.0) {
      drawer_.print(kValidityLine, kValidityY, kValidityX, kFooterSize);
      break_page("=====     continua 4     =====", 6.0);
    }
    drawer_.print(ansi_text("Valor total da proposta: R$ "), drawer_.y(), 8.0, 13);
    drawer_.print(cut_total(pattern_number("###,##0.0000", state_.valor_total_proposta)),
                  drawer_.y(), 14.0, 13);
    if (drawer_.y() > 18.0)
      break_page("=====     continua  5    =====", 5.0);
    else
      drawer_.set_y(drawer_.y() + 2.0);

    state_.codigo_validacao = validation_code(state_.soma_validacao);
    const double y = drawer_.y();
    drawer_.print(state_.codigo_validacao, y, 0, 14);
    drawer_.print(std::string(22, '_'), y, 0, 10);
    drawer_.print(ansi_text("Código de validação"),
                  static_cast<double>(static_cast<extended>(y) + 0.6L), 0, 10);

    drawer_.print(kValidityLine, kValidityY, kValidityX, 10);
    drawer_.print_page_number(kFooterY, kPageNumberX);
  }

 private:
  void break_page(const char* continuation, double y_after_header) {
    drawer_.print(continuation, kFooterY, kContinuationX, kFooterSize);
    drawer_.print_page_number(kFooterY, kPageNumberX);
    drawer_.begin_headless_page(kLateCitySize);
    drawer_.set_y(y_after_header);
  }

  PageDrawer& drawer_;
  dad_state& state_;
};

}  // namespace

void draw_final_proposal(report::ReportSystem& RvSystem1, report::Report& Sender, dad_state& state,
                         const HeaderCaptions& captions) {
  PageDrawer drawer(final_proposal_layout(), RvSystem1, Sender, state, captions);
  drawer.draw_products();
  ProposalEnd(drawer, state).draw();
}
