/*
 * Checks the fixed layout of a TCliente record, in memory and in cliente.tmr. Encoded records are
 * compared with bytes assembled by hand from an offset table, and decoding is fed hand-set length
 * bytes, so an error shared by both directions still shows. The file tests work in a folder made
 * anew for each test. Expected failures arrive as rtl::EInOutError and are told apart by their
 * message.
 */
#include "data/header_record.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "data/in_diskette.h"
#include "platform/rtl/errors.h"
#include "support/temp_folder.h"

namespace {

// One text field as the layout table places it: the length byte at `offset`,
// the characters after it.
struct Field {
  std::size_t offset;
  std::size_t capacity;
};
// Each offset is the one before plus a length byte and the capacity: 0 + 1 + 60 = 61, 61 + 61 =
// 122, and so on to 157 + 15 = 172, where the flag starts.
constexpr Field kCidade{0, 60}, kFornecedor{61, 60}, kProcesso{122, 13}, kTipo{136, 20},
    kCnpj{157, 14};
// The flag's four bytes close the record, which makes it 176 bytes long.
constexpr std::size_t kFlag = 172;

// Replaces exactly as many bytes as the text has, so the record keeps its length and the later
// fields their offsets. The caller keeps the text within the field's capacity.
void place(std::string& record, Field field, const std::string& text) {
  record[field.offset] = static_cast<char>(text.size());
  record.replace(field.offset + 1, text.size(), text);
}

std::string text_at(const std::string& record, Field field) {
  // Where char is signed, a length of 128 or more would turn negative and then into a huge count
  // without the cast.
  return record.substr(field.offset + 1, static_cast<unsigned char>(record[field.offset]));
}

const TCliente kSample = header_record("S\xe3o Jos\xe9 dos Campos", "Papelaria Central",
                                       "202400/12", "Preg\xe3o", "11222333000181", 1);

TEST(ClienteRecord, LaysOutEveryFieldAtItsOffset) {
  // Starting from zeros makes the comparison cover the unused bytes after each text too.
  std::string expected(kClienteRecordSize, '\0');
  place(expected, kCidade, "S\xe3o Jos\xe9 dos Campos");
  place(expected, kFornecedor, "Papelaria Central");
  place(expected, kProcesso, "202400/12");
  place(expected, kTipo, "Preg\xe3o");
  place(expected, kCnpj, "11222333000181");
  expected[kFlag] = 1;
  EXPECT_EQ(encode_cliente(kSample), expected);
}

TEST(ClienteRecord, FullFieldsFillTheirCapacity) {
  TCliente cliente;
  // Ten characters too many, of which the first 60 must remain; the other texts fit exactly.
  cliente.cidade = std::string(70, 'c');
  cliente.fornecedor = std::string(60, 'f');
  cliente.processo = std::string(13, 'p');
  cliente.tipo = std::string(20, 't');
  cliente.cnpj_cpf = std::string(14, '9');
  const std::string record = encode_cliente(cliente);
  ASSERT_EQ(record.size(), kClienteRecordSize);
  EXPECT_EQ(text_at(record, kCidade), std::string(60, 'c'));
  EXPECT_EQ(text_at(record, kFornecedor), std::string(60, 'f'));
  EXPECT_EQ(text_at(record, kProcesso), std::string(13, 'p'));
  EXPECT_EQ(text_at(record, kTipo), std::string(20, 't'));
  EXPECT_EQ(text_at(record, kCnpj), std::string(14, '9'));
  EXPECT_EQ(record.substr(kFlag), std::string(4, '\0'));
}

TEST(ClienteRecord, TheFlagIsLittleEndian) {
  TCliente cliente;
  cliente.tabela_criada = 0x01020304;
  EXPECT_EQ(encode_cliente(cliente).substr(kFlag), "\x04\x03\x02\x01");
  cliente.tabela_criada = -2;
  EXPECT_EQ(encode_cliente(cliente).substr(kFlag), "\xfe\xff\xff\xff");
  std::string record(kClienteRecordSize, '\0');
  // A 1 in the last of the four bytes counts 2^24, which is 0x01000000.
  record[kFlag + 3] = 1;
  EXPECT_EQ(decode_cliente(record).tabela_criada, 0x01000000);
}

TEST(ClienteRecord, ReadsBackWhatItWrote) {
  const TCliente cliente = decode_cliente(encode_cliente(kSample));
  EXPECT_EQ(cliente.cidade, kSample.cidade);
  EXPECT_EQ(cliente.fornecedor, kSample.fornecedor);
  EXPECT_EQ(cliente.processo, kSample.processo);
  EXPECT_EQ(cliente.tipo, kSample.tipo);
  EXPECT_EQ(cliente.cnpj_cpf, kSample.cnpj_cpf);
  EXPECT_EQ(cliente.tabela_criada, 1);
}

TEST(ClienteRecord, BytesAfterATextAreIgnored) {
  std::string record(kClienteRecordSize, 'x');
  for (Field field : {kCidade, kFornecedor, kProcesso, kTipo, kCnpj}) record[field.offset] = 2;
  place(record, kProcesso, "AB");
  // Left as 'x' bytes, the flag would decode as 0x78787878.
  record.replace(kFlag, 4, std::string(4, '\0'));
  const TCliente cliente = decode_cliente(record);
  EXPECT_EQ(cliente.cidade.str(), "xx");
  EXPECT_EQ(cliente.processo.str(), "AB");
  EXPECT_EQ(cliente.cnpj_cpf.str(), "xx");
  EXPECT_EQ(cliente.tabela_criada, 0);
}

// A length byte of 255 exceeds every capacity here; taken as it stands, it would draw the
// following fields into the text.
TEST(ClienteRecord, ALengthAboveTheCapacityReadsAsTheCapacity) {
  std::string record(kClienteRecordSize, 'x');
  for (Field field : {kCidade, kFornecedor, kProcesso, kTipo, kCnpj})
    record[field.offset] = static_cast<char>(255);
  const TCliente cliente = decode_cliente(record);
  EXPECT_EQ(cliente.cidade.str(), std::string(60, 'x'));
  EXPECT_EQ(cliente.fornecedor.str(), std::string(60, 'x'));
  EXPECT_EQ(cliente.processo.str(), std::string(13, 'x'));
  EXPECT_EQ(cliente.tipo.str(), std::string(20, 'x'));
  EXPECT_EQ(cliente.cnpj_cpf.str(), std::string(14, 'x'));
}

TEST(ClienteRecord, AShortRecordReadsBeyondItsEnd) {
  // Nothing at all, a lone length byte, and 175 bytes, one short of a whole record.
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, kClienteRecordSize - 1}) {
    try {
      decode_cliente(encode_cliente(kSample).substr(0, size));
      ADD_FAILURE() << "no error for a record of " << size << " bytes";
    } catch (const rtl::EInOutError& error) {
      EXPECT_STREQ(error.what(), "Read beyond end of file") << size << " bytes";
    }
  }
}

class ClienteFile : public ::testing::Test {
 protected:
  static void expect_error(const char* message) {
    try {
      read_cliente_file();
      // Reached only when the read throws nothing.
      ADD_FAILURE() << "no error, expected " << message;
    } catch (const rtl::EInOutError& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
  TempFolder folder;
};

TEST_F(ClienteFile, WritesExactlyOneRecord) {
  write_cliente_file(kSample);
  EXPECT_EQ(TempFolder::read("cliente.tmr"), encode_cliente(kSample));
  // The folder's listing shows that writing leaves no second file behind.
  EXPECT_EQ(folder.names(), std::set<std::string>{"cliente.tmr"});
}

TEST_F(ClienteFile, ALongerFileReadsItsFirstRecord) {
  TempFolder::write("cliente.tmr", encode_cliente(kSample) + "trailing bytes");
  EXPECT_EQ(read_cliente_file().fornecedor.str(), "Papelaria Central");
}

TEST_F(ClienteFile, AShortFileReadsBeyondItsEnd) {
  TempFolder::write("cliente.tmr", encode_cliente(kSample).substr(0, 175));
  expect_error("Read beyond end of file");
  TempFolder::write("cliente.tmr", "");
  expect_error("Read beyond end of file");
}

TEST_F(ClienteFile, AReadOnlyFileIsDenied) {
  TempFolder::write("cliente.tmr", encode_cliente(kSample));
  ::chmod("cliente.tmr", 0444);
  // Mode 0444 still permits reading, so the denial shows that read_cliente_file asks for more than
  // read access.
  expect_error("File access denied");
}

TEST_F(ClienteFile, AMissingFileIsNotFound) { expect_error("File not found"); }

TEST_F(ClienteFile, ANameInOtherLetterCaseIsTheFile) {
  // Where the file system tells letter case apart, this name is found only by a search that
  // ignores case.
  TempFolder::write("CLIENTE.TMR", encode_cliente(kSample));
  EXPECT_EQ(read_cliente_file().cnpj_cpf.str(), "11222333000181");
}

}  // namespace
