// The conversion of a "regmed.txt" and a "regout.txt" of any bytes, against
// what loads back from "dados.tmr": one product per delivered line, with the
// code the line gives, no price and no brand, and the header marked converted.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/conversion.h"
#include "data/fake_memo.h"
#include "data/fake_progress.h"
#include "data/field_cut.h"
#include "data/header_record.h"
#include "data/numbers.h"
#include "data/product_tables.h"
#include "fuzz/fuzz_support.h"
#include "platform/rtl/text_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::size_t width = input.ConsumeIntegralInRange<std::size_t>(1, 80);
  write_file("regmed.txt", input.ConsumeRandomLengthString(size));
  const std::string regout = input.ConsumeRemainingBytesAsString();
  write_file("regout.txt", regout);

  dad_state state;
  FakeMemo memo(width);
  FakeProgress progress;
  cria_tab_produtos(state, memo, progress);
  FUZZ_CHECK(state.produtos.empty() && state.unidades.empty());
  FUZZ_CHECK(state.cliente.tabela_criada == 1);
  FUZZ_CHECK(read_cliente_file().tabela_criada == 1);

  std::vector<std::int32_t> codes;
  rtl::split_list_lines(regout, [&codes](std::string_view linha) {
    codes.push_back(read_whole(field_cut(linha)).value);
  });
  write_file("regdes.txt", "");
  carrega_matriz(state, "P", progress);
  FUZZ_CHECK(state.produtos.size() == codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    FUZZ_CHECK(state.produtos[i].codigo == codes[i]);
    FUZZ_CHECK(state.produtos[i].valor_unitario == 0);
    FUZZ_CHECK(state.produtos[i].marca.empty());
  }
  return 0;
}
