#pragma once
// "cliente.tmr": the header record as one 176-byte record, each text a length
// byte and its full capacity of bytes, then the flag as a little-endian 32-bit
// integer. The bytes after a text carry no meaning: written as zeros, ignored
// when read.
#include <cstddef>
#include <string>
#include <string_view>

#include "data/diskette_files.h"
#include "data/records.h"
#include "platform/rtl/safe_file.h"

inline constexpr std::size_t kClienteRecordSize = 176;

std::string encode_cliente(const TCliente& cliente);
// Reads the first kClienteRecordSize bytes of `record`; fewer raise "Read
// beyond end of file". A length byte above its field's capacity reads as the
// capacity, so a damaged file never reads past a field.
TCliente decode_cliente(std::string_view record);

// Opens "cliente.tmr" for reading and writing and reads its first record; a
// read-only file raises "File access denied", a short one "Read beyond end of file".
TCliente read_cliente_file();
// Replaces "cliente.tmr" with the one record; a failure leaves the old file whole.
void write_cliente_file(const TCliente& cliente);

// The same replacement in two steps, for the header conversion, which fills
// the record only once the file is created: the constructor creates the new
// file (a failure raises and changes nothing), write() stores the one record
// and puts the file in place of the old one.
class ClienteFileWriter {
 public:
  ClienteFileWriter() : file_(kHeaderRecordFile, rtl::Leftovers::Remove) {}
  void write(const TCliente& cliente);

 private:
  rtl::SafeFile file_;
};
