/*
 * Turns the header record into a fixed-size byte string and back, and moves it to and from its
 * file. Nothing in the bytes names a field, so encoding and decoding must pass the five texts and
 * the flag in the same order. A change to one side needs the same change to the other.
 */
#include "data/header_record.h"

#include <algorithm>
#include <cstdint>

#include "platform/rtl/errors.h"
#include "platform/rtl/record_file.h"

namespace {

// Writes a length byte, the characters and zeros up to the capacity, so a field takes N + 1 bytes
// whatever its text and later offsets never move.
template <std::size_t N>
void put_text(std::string& record, const ShortString<N>& text) {
  record.push_back(static_cast<char>(text.size()));
  record += text.str();
  record.append(N - text.size(), '\0');
}

template <std::size_t N>
void take_text(std::string_view record, std::size_t& pos, ShortString<N>& text) {
  // A stored length above the capacity is cut to N, or the text would run into the next field.
  const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(record[pos]), N);
  text = record.substr(pos + 1, length);
  pos += 1 + N;
}

}  // namespace

std::string encode_cliente(const TCliente& cliente) {
  std::string record;
  record.reserve(kClienteRecordSize);
  put_text(record, cliente.cidade);
  put_text(record, cliente.fornecedor);
  put_text(record, cliente.processo);
  put_text(record, cliente.tipo);
  put_text(record, cliente.cnpj_cpf);
  const auto flag = static_cast<std::uint32_t>(cliente.tabela_criada);
  // Lowest byte first: a flag of 1 is stored as 1, 0, 0, 0.
  for (int shift = 0; shift < 32; shift += 8) record.push_back(static_cast<char>(flag >> shift));
  return record;
}

TCliente decode_cliente(std::string_view record) {
  // Checked up front because the steps below index the record without testing its length.
  if (record.size() < kClienteRecordSize) throw rtl::EInOutError(rtl::kReadBeyondEnd);
  TCliente cliente;
  std::size_t pos = 0;
  take_text(record, pos, cliente.cidade);
  take_text(record, pos, cliente.fornecedor);
  take_text(record, pos, cliente.processo);
  take_text(record, pos, cliente.tipo);
  take_text(record, pos, cliente.cnpj_cpf);
  std::uint32_t flag = 0;
  for (int i = 3; i >= 0; --i)
    flag = (flag << 8) | static_cast<unsigned char>(record[pos + static_cast<std::size_t>(i)]);
  cliente.tabela_criada = static_cast<std::int32_t>(flag);
  return cliente;
}

TCliente read_cliente_file() {
  return decode_cliente(rtl::read_first_record(kHeaderRecordFile, kClienteRecordSize));
}

void ClienteFileWriter::write(const TCliente& cliente) {
  file_.write(encode_cliente(cliente));
  file_.commit();
}

void write_cliente_file(const TCliente& cliente) { ClienteFileWriter().write(cliente); }
