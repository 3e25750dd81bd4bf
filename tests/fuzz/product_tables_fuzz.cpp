// The loads "P" and "A" of a "dados.tmr" and a "regdes.txt" of any bytes, with
// a save and a reload: once saved, the tables load back the same and save to
// the same bytes, and both loads give the reports the same description lines.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "data/fake_progress.h"
#include "data/product_tables.h"
#include "fuzz/fuzz_support.h"

namespace {

dad_state loaded(const std::string& selector) {
  dad_state state;
  FakeProgress progress;
  carrega_matriz(state, selector, progress);
  return state;
}

std::string saved(dad_state& state) {
  FakeProgress progress;
  grava_dados(state, progress);
  return read_file("dados.tmr");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  write_file("regdes.txt", input.ConsumeRandomLengthString(size));
  write_file("dados.tmr", input.ConsumeRemainingBytesAsString());

  dad_state p = loaded("P");
  dad_state a = loaded("A");
  FUZZ_CHECK(same_table(p.produtos, a.produtos, same_product));
  FUZZ_CHECK(same_table(p.descricoes_rel, a.descricoes_rel, same_description));
  FUZZ_CHECK(same_table(a.descricoes, a.descricoes_rel, same_description));
  FUZZ_CHECK(p.total_produtos == static_cast<std::int32_t>(p.produtos.size()));

  const std::string first = saved(a);
  dad_state reloaded = loaded("P");
  const std::string second = saved(reloaded);
  FUZZ_CHECK(second == first);
  FUZZ_CHECK(same_table(loaded("A").produtos, reloaded.produtos, same_product));
  return 0;
}
