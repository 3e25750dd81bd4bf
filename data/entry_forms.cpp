/*
 * Turns product amounts into display text and typed text back into a price. Display forms go
 * through the number writers first; reading swaps the comma for a point before read_real.
 */
#include "data/entry_forms.h"

#include <algorithm>

#include "data/numbers.h"
#include "data/short_string.h"
#include "data/tables.h"
#include "data/text_forms.h"

namespace {

constexpr std::string_view kTotalPattern = "####,##0.00##";

extended line_total(const TProduto& produto) {
  // Widening both factors first keeps the product's rounding at 64 mantissa bits.
  return static_cast<extended>(produto.quantidade) * static_cast<extended>(produto.valor_unitario);
}

}  // namespace

std::string price_form(double valor_unitario) {
  return ponto_virgula(fixed_number(valor_unitario, 9, 4));
}

std::string quantity_form(double quantidade) {
  return retira_brancos(ponto_virgula(fixed_number(quantidade, 9, 2)));
}

std::string line_total_form(const TProduto& produto) {
  return retira_brancos(cut_total(pattern_number(kTotalPattern, line_total(produto))));
}

std::string typed_line_total_form(const TProduto& produto) {
  const ShortString<20> formatted(pattern_number(kTotalPattern, line_total(produto)));
  const std::string_view text = formatted.str();
  // 10^15 formats as "1.000.000.000.000.000,00"; its first 20 characters hold no comma, so "1." is
  // returned.
  if (text.find(',') == std::string_view::npos) return std::string(text.substr(0, 2));
  return cut_total(text);
}

std::string description_text(const std::vector<TDescricao>& lines, std::int32_t count,
                             std::int32_t codigo) {
  const auto rows = static_cast<std::size_t>(rows_held(count, lines));
  std::string text;
  for (std::size_t i = 0; i < rows; ++i) {
    if (lines[i].codigo != codigo) continue;
    std::string line = lines[i].texto;
    // For an all-blank line npos + 1 wraps to 0 and the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    text += ' ';
    text += line;
  }
  return text;
}

double read_price_text(std::string_view text) {
  // Blanks count towards the 20, since the cut precedes their removal.
  std::string price(ShortString<20>(text).str());
  price.erase(std::remove(price.begin(), price.end(), ' '), price.end());
  return read_real(virgula_ponto(price)).value;
}

bool decimals_full(std::string_view text) {
  std::size_t separator = text.find('.');
  if (separator == std::string_view::npos) separator = text.find(',');
  // "12,5000" gives 7 - 2 - 1 = 4, so true.
  return separator != std::string_view::npos && text.size() - separator - 1 > 3;
}
