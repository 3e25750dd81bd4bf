// The header conversion of any first line: "cliente.tmr" then reads back
// exactly the record the conversion left in memory.
#include <cstdint>
#include <string>

#include "data/header_conversion.h"
#include "data/header_record.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  write_file("regcab.txt", std::string(reinterpret_cast<const char*>(data), size));
  TCliente cliente;
  cria_tab_dados(cliente);
  FUZZ_CHECK(cliente.tabela_criada == 0);
  FUZZ_CHECK(same_cliente(read_cliente_file(), cliente));
  return 0;
}
