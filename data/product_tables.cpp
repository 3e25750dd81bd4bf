#include "data/product_tables.h"

#include <vector>

#include "data/descriptions_file.h"
#include "data/diskette_files.h"
#include "data/products_file.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/safe_file.h"
#include "platform/rtl/text_reader.h"

namespace {

// Counts into `total` as it reads, so that a failed read leaves the lines
// counted so far; a line only counted is not copied.
void count_lines(const char* nome, std::int32_t& total) {
  rtl::TextReader arquivo(nome);
  total = 0;
  while (!arquivo.eof()) {
    arquivo.skip_line();
    ++total;
  }
}

// Sizes the table to the file's line count, every element empty, then fills
// element i from line i. Closes `progress`, when given, before the file.
template <typename Record, typename Parse>
void load_table(const char* nome, std::vector<Record>& tabela, std::int32_t& total,
                dad_state& state, Progress* progress, Parse parse) {
  count_lines(nome, total);
  tabela.assign(static_cast<std::size_t>(total), Record{});
  rtl::TextReader arquivo(nome);
  for (std::int32_t i = 0; i < total; ++i) {
    state.contador = i;
    arquivo.read_line(state.linha);
    parse(state.linha, tabela[static_cast<std::size_t>(i)], state.codigo_erro);
    state.contador = i + 1;
    if (progress) progress->set_position(percent_done(i + 1, total));
  }
  if (progress) progress->end();
  arquivo.close();
}

template <typename Record>
void release_table(std::vector<Record>& tabela) {
  std::vector<Record>().swap(tabela);
}

}  // namespace

void carrega_matriz(dad_state& state, const std::string& selector, Progress& progress) {
  progress.begin("Carregando dados dos produtos...");
  load_table(kProductsFile, state.produtos, state.total_produtos, state, &progress,
             read_product_line);
  if (selector == "A") {
    progress.begin(
        "Carregando as especifica\xe7\xf5"
        "es dos produtos...");
    load_table(kDescriptionsFile, state.descricoes, state.total_descricoes, state, &progress,
               read_description_line);
  }
  load_table(kDescriptionsFile, state.descricoes_rel, state.total_desc_rel, state,
             static_cast<Progress*>(nullptr), read_description_line);
}

void write_products_file(dad_state& state, std::int32_t count, Progress& progress) {
  progress.begin("Gravando dados dos produtos...");
  // A count beyond the table would write what is not there; refused before the
  // old file is touched.
  if (rows_held(count, state.produtos) != count)
    throw rtl::EStringListError(static_cast<int>(state.produtos.size()));
  rtl::SafeFile arquivo(kProductsFile, rtl::Leftovers::Remove);
  for (std::int32_t i = 0; i < count; ++i) {
    state.contador = i;
    state.linha.clear();
    write_product_line(state.linha, state.produtos[static_cast<std::size_t>(i)]);
    state.linha += "\r\n";
    arquivo.write(state.linha);
    progress.set_position(percent_done(i, count));
  }
  arquivo.commit();
}

void grava_dados(dad_state& state, Progress& progress) {
  write_products_file(state, state.total_produtos, progress);
  progress.end();
}

void descarrega_matriz(dad_state& state) {
  release_table(state.produtos);
  release_table(state.descricoes);
  release_table(state.descricoes_rel);
  release_table(state.unidades);
}
