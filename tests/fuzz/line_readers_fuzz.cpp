// The line readers of the products working file and of the description lines,
// on a line of any bytes: the product read writes a line without line ends,
// and that line, read back, writes itself again.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "data/descriptions_file.h"
#include "data/products_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  std::string linha = bytes;
  TProduto lido;
  std::int32_t codigo_erro = 0;
  read_product_line(linha, lido, codigo_erro);

  const std::string escrita = product_line(lido);
  FUZZ_CHECK(escrita.find_first_of("\r\n") == std::string::npos);
  std::string relida = escrita;
  TProduto de_novo;
  read_product_line(relida, de_novo, codigo_erro);
  FUZZ_CHECK(product_line(de_novo) == escrita);

  std::string descricao_linha = bytes;
  TDescricao descricao;
  read_description_line(descricao_linha, descricao, codigo_erro);
  FUZZ_CHECK(descricao.texto.size() <= ShortString<60>::capacity);
  return 0;
}
