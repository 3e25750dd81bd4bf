#include "data/field_cut.h"

std::string_view field_cut(std::string_view& linha) {
  const std::size_t virgula = linha.find(',');
  if (virgula == std::string_view::npos) return std::string_view();
  const std::string_view campo = linha.substr(0, virgula);
  linha.remove_prefix(virgula + 1);
  return campo;
}

std::string field_cut(std::string& linha) {
  std::string_view resto = linha;
  std::string campo(field_cut(resto));
  linha.erase(0, linha.size() - resto.size());
  return campo;
}
