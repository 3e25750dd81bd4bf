// "cliente.tmr" of any bytes: a read either fails with the run-time library's
// error or gives a record that writes and reads back unchanged.
#include <cstdint>
#include <string>

#include "data/header_record.h"
#include "fuzz/fuzz_support.h"
#include "platform/rtl/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  write_file("cliente.tmr", std::string(reinterpret_cast<const char*>(data), size));
  TCliente cliente;
  try {
    cliente = read_cliente_file();
  } catch (const rtl::EInOutError& error) {
    FUZZ_CHECK(size < kClienteRecordSize && error.code() == rtl::kReadBeyondEnd);
    return 0;
  }
  const std::string record = encode_cliente(cliente);
  FUZZ_CHECK(record.size() == kClienteRecordSize);
  FUZZ_CHECK(same_cliente(decode_cliente(record), cliente));
  write_cliente_file(cliente);
  FUZZ_CHECK(read_file("cliente.tmr") == record);
  return 0;
}
