/*
 * Splits a line at its first comma; position 0, meaning none, leaves both copy and delete with
 * nothing to do.
 */
#include "data/field_cut.h"

#include "data/text_forms.h"

std::string field_cut(std::string& linha) {
  const int virgula = text_pos(",", linha);
  std::string campo = text_copy(linha, 1, virgula - 1);
  text_delete(linha, 1, virgula);
  return campo;
}
