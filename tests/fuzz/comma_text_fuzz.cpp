// The header's first line as the supplier check splits it, and the
// registration's rewrite of it: the rewritten file reads back with the same
// items, the typed name and number in their places, and the header conversion
// of the rewritten line finds them there too.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/comma_text.h"
#include "data/header_conversion.h"
#include "data/header_line.h"
#include "fuzz/fuzz_support.h"
#include "platform/rtl/errors.h"

namespace {

// What the supplier dialog's edits let through: no control character; the
// number is digits only.
std::string typed_text(FuzzedDataProvider& input, std::size_t most) {
  std::string text;
  for (char c : input.ConsumeRandomLengthString(most))
    if (static_cast<unsigned char>(c) >= 32 && c != '\x7f') text.push_back(c);
  return text;
}

std::string typed_number(FuzzedDataProvider& input) {
  std::string digits;
  for (char c : input.ConsumeRandomLengthString(14))
    digits.push_back(static_cast<char>('0' + static_cast<unsigned char>(c) % 10));
  return digits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string nome = typed_text(input, 60);
  const std::string cnpj = typed_number(input);
  write_file("REGCAB.TXT", input.ConsumeRemainingBytesAsString());

  const std::string line = read_header_line();
  const std::vector<std::string> items = split_comma_text(line);
  try {
    header_names_supplier(items);
  } catch (const rtl::EStringListError&) {
    FUZZ_CHECK(items.size() < 3);
  }
  if (items.size() < 6) return 0;

  const std::string rewritten = registration_line(items, nome, cnpj);
  rewrite_header(rewritten);
  FUZZ_CHECK(read_header_line() == rewritten);
  const std::vector<std::string> expected = {items[0], items[1], nome, items[3],
                                             items[4], items[5], cnpj};
  FUZZ_CHECK(split_comma_text(rewritten) == expected);
  const TCliente cliente = parse_header_line(rewritten);
  FUZZ_CHECK(cliente.fornecedor == ShortString<60>(nome));
  FUZZ_CHECK(cliente.cnpj_cpf == ShortString<14>(cnpj));
  return 0;
}
