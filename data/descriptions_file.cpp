#include "data/descriptions_file.h"

#include "data/field_cut.h"
#include "data/numbers.h"

void read_description_line(std::string_view linha, TDescricao& descricao,
                           std::int32_t& codigo_erro) {
  const WholeReading codigo = read_whole(field_cut(linha));
  descricao.codigo = codigo.value;
  codigo_erro = codigo.error_position;
  // The last character goes, then the first: in a well-formed line the quotes.
  if (!linha.empty()) linha.remove_suffix(1);
  if (!linha.empty()) linha.remove_prefix(1);
  descricao.texto = linha;
}
