/*
 * Cuts the code off a line, then one character from each end of the rest: 12,"abc" gives code 12
 * and text abc.
 */
#include "data/descriptions_file.h"

#include "data/field_cut.h"
#include "data/numbers.h"
#include "data/text_forms.h"

void read_description_line(std::string& linha, TDescricao& descricao, std::int32_t& codigo_erro) {
  const WholeReading codigo = read_whole(field_cut(linha));
  descricao.codigo = codigo.value;
  codigo_erro = codigo.error_position;
  text_delete(linha, static_cast<int>(linha.size()), 1);
  text_delete(linha, 1, 1);
  descricao.texto = linha;
}
