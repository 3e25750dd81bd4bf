/*
 * Walks the product table once, turning each priced product into a line of text for kProposalFile
 * and moving the progress bar along. Each line passes through state.linha, replacing what it held.
 */
#include "reports/final_proposal_file.h"

#include <algorithm>

#include "data/numbers.h"
#include "data/priced.h"
#include "data/product_tables.h"
#include "data/text_forms.h"
#include "platform/rtl/safe_file.h"

namespace {

// The digits the reports print for a quantity, without grouping and with the
// decimal point of the files.
std::string file_quantity(double quantidade) {
  std::string text = pattern_number("####,##0.###", quantidade);
  // Grouping dots go before the comma becomes a dot, or the decimal point would be erased with
  // them: 1.500,25 becomes 1500,25, then 1500.25.
  text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

}  // namespace

std::string proposal_line(const TProduto& produto) {
  return retira_brancos(whole_number(produto.codigo, 6)) + "," +
         retira_brancos(fixed_number(produto.valor_unitario, 10, 4)) + ",\"" +
         retira_brancos(produto.marca) + "\"," + file_quantity(produto.quantidade);
}

void grava_dados_finais(dad_state& state, Progress& progress) {
  rtl::SafeFile arquivo(kProposalFile, rtl::Leftovers::Remove);
  progress.begin(
      "Gravando proposta final de pre\xe7"
      "os...");
  walk_products(state, [&](const TProduto& produto) {
    if (priced(produto)) {
      state.linha = proposal_line(produto);
      arquivo.write_line(state.linha);
    }
    // Unpriced products advance the bar too, since the total counts them.
    progress.set_position(percent_done(state.atual + 1, state.total_produtos));
  });
  progress.end();
  arquivo.commit();
}
