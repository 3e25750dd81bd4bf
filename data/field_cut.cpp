/*
 * Peels comma-ended fields off a line; an empty result can also mean no comma.
 */
#include "data/field_cut.h"

std::string_view field_cut(std::string_view& linha) {
  const std::size_t virgula = linha.find(',');
  if (virgula == std::string_view::npos) return std::string_view();
  const std::string_view campo = linha.substr(0, virgula);
  linha.remove_prefix(virgula + 1);
  return campo;
}
