/*
 * Checks how one header line becomes the TCliente record, first in memory and then through the
 * files. parse_header_line is run on a table of lines, and the whole step, cria_tab_dados, on a
 * REGCAB.TXT that the test writes first, unless its absence is the case tried. The expected
 * cliente.tmr bytes come from encode_cliente over the parsed line, so these tests compare the
 * parts with each other and leave the byte layout open. Failures are set up just before the
 * conversion, once the input file is in place.
 */
#include "data/header_conversion.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "data/header_record.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/faults.h"
#include "support/fault_guard.h"
#include "support/temp_folder.h"

namespace {

struct Fields {
  std::string cidade, fornecedor, processo, tipo, cnpj_cpf;
};

struct ConversionCase {
  const char* name;
  std::string line;
  Fields fields;
};

// googletest finds this by argument-dependent lookup and prints the case's name instead of its raw
// content.
void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.name; }

class HeaderConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(HeaderConversion, FillsTheHeaderRecord) {
  const TCliente cliente = parse_header_line(GetParam().line);
  const Fields& want = GetParam().fields;
  EXPECT_EQ(cliente.cidade.str(), want.cidade);
  EXPECT_EQ(cliente.fornecedor.str(), want.fornecedor);
  EXPECT_EQ(cliente.processo.str(), want.processo);
  EXPECT_EQ(cliente.tipo.str(), want.tipo);
  EXPECT_EQ(cliente.cnpj_cpf.str(), want.cnpj_cpf);
  // Parsing leaves the flag at 0 for every line, which is why the table has no column for it.
  EXPECT_EQ(cliente.tabela_criada, 0);
}

// These two must stand above kCases: objects at namespace scope in one file are initialized in
// order, and the table copies their text. Sixty and fourteen characters are the most that the name
// and number fields hold.
const std::string k60(60, 'C');
const std::string k14 = "11222333000181";

// Commas outside quoted items cut the line, and each piece loses its first and last character,
// quotes or not: abc gives b. A line with too few commas leaves its last piece in tipo, so
// "Campinas" alone lands there. The slash goes before the last two characters of processo, after
// one cut to 13 characters and before another: ABCDEFGHIJKLMNOP becomes ABCDEFGHIJKLM, then
// ABCDEFGHIJK/LM, then ABCDEFGHIJK/L.
const ConversionCase kCases[] = {
    {"seven_items",
     "\"Campinas\",17,\"Papelaria Central\",\"3\",\"20240012\",\"Pregao\",\"11222333000181\"",
     {"Campinas", "Papelaria Central", "202400/12", "Pregao", "11222333000181"}},
    {"six_items_leave_the_number_empty",
     "\"Campinas\",17,\"\",\"3\",\"20240012\",\"Pregao\"",
     {"Campinas", "", "202400/12", "Pregao", ""}},
    {"five_items_give_the_slash_alone",
     "\"Campinas\",17,\"\",\"3\",\"20240012\"",
     {"Campinas", "", "/", "20240012", ""}},
    {"empty_line", "", {"", "", "/", "", ""}},
    {"one_item", "\"Campinas\"", {"", "", "/", "Campinas", ""}},
    {"everything_after_item_five_goes_to_the_number",
     "\"C\",1,\"F\",3,\"P\",\"T\",\"1,2\",x",
     {"C", "F", "/P", "T", "1,2\","}},
    {"process_of_eight_characters",
     "\"C\",1,\"F\",3,\"ABCDEFGH\",\"T\",\"N\"",
     {"C", "F", "ABCDEF/GH", "T", "N"}},
    {"process_of_one_character", "\"C\",1,\"F\",3,\"X\",\"T\",\"N\"", {"C", "F", "/X", "T", "N"}},
    {"process_of_two_characters",
     "\"C\",1,\"F\",3,\"AB\",\"T\",\"N\"",
     {"C", "F", "/AB", "T", "N"}},
    {"process_empty", "\"C\",1,\"F\",3,\"\",\"T\",\"N\"", {"C", "F", "/", "T", "N"}},
    {"process_of_thirteen_loses_its_last_character",
     "\"C\",1,\"F\",3,\"ABCDEFGHIJKLM\",\"T\",\"N\"",
     {"C", "F", "ABCDEFGHIJK/L", "T", "N"}},
    {"process_longer_than_its_field",
     "\"C\",1,\"F\",3,\"ABCDEFGHIJKLMNOP\",\"T\",\"N\"",
     {"C", "F", "ABCDEFGHIJK/L", "T", "N"}},
    {"fields_filled_to_their_capacity",
     "\"" + k60 + "\",1,\"" + k60 + "\",3,\"P\",\"" + std::string(20, 'T') + "\",\"" + k14 + "\"",
     {k60, k60, "/P", std::string(20, 'T'), k14}},
    {"fields_longer_than_their_capacity",
     "\"" + k60 + "xyz\",1,\"" + k60 + "xyz\",3,\"P\",\"" + std::string(25, 'T') + "\",\"" + k14 +
         "99\"",
     {k60, k60, "/P", std::string(20, 'T'), k14}},
    {"first_and_last_characters_dropped_whatever_they_are",
     "abc,1,d,3,xy,T,N",
     {"b", "", "/", "", ""}},
    {"blanks_inside_quotes_are_kept",
     "\" C \",1,\" F \",3,\" P \",\" T \",\" N \"",
     {" C ", " F ", " /P ", " T ", " N "}},
    {"bytes_above_127_pass_unchanged",
     "\"S\xe3o Jos\xe9\",1,\"F\",3,\"P\",\"Preg\xe3o\",\"N\"",
     {"S\xe3o Jos\xe9", "F", "/P", "Preg\xe3o", "N"}},
    {"nul_bytes_are_characters",
     std::string("\"A") + '\0' + "B\",1,\"F\",3,\"P\",\"T\",\"N\"",
     {std::string("A\0B", 3), "F", "/P", "T", "N"}},
    {"missing_closing_quote_on_the_last_item",
     "\"C\",1,\"F\",3,\"P\",\"T\",\"112223",
     {"C", "F", "/P", "T", "11222"}},
    {"missing_closing_quote_groups_nothing", "\"C,1,F,3,P,T,N", {"", "", "/", "", ""}},
    {"missing_closing_quote_reaches_the_next_closing_one",
     "\"Campinas,17,\"\",3,\"P\",\"T\",\"N\"",
     {"Campinas,17,\"\",3,\"P", "", "/", "N", ""}},
    // The registration writes quoted items, so a comma or a quote typed in the
    // name stays in it.
    {"comma_inside_a_quoted_name",
     "\"C\",1,\"Silva, Irmaos\",3,\"P\",\"T\",\"N\"",
     {"C", "Silva, Irmaos", "/P", "T", "N"}},
    {"doubled_quote_inside_a_quoted_name",
     "\"C\",1,\"Bar \"\"do Ze\"\"\",3,\"P\",\"T\",\"N\"",
     {"C", "Bar \"do Ze\"", "/P", "T", "N"}},
    {"single_quote_inside_an_item_reads_as_the_plain_cut",
     "\"Rua \"A\" 5\",1,\"F\",3,\"P\",\"T\",\"N\"",
     {"Rua \"A\" 5", "F", "/P", "T", "N"}},
    {"text_after_a_closing_quote_stays_in_the_item",
     "\"C\"x,1,\"F\",3,\"P\",\"T\",\"N\"",
     {"C\"", "F", "/P", "T", "N"}},
};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, HeaderConversion, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class HeaderConversionFile : public ::testing::Test {
 protected:
  FaultGuard fault_guard;
  TempFolder folder;
};

TEST_F(HeaderConversionFile, WritesTheRecordAndLeavesItInMemory) {
  const std::string line =
      "\"Campinas\",17,\"Papelaria Central\",\"3\",\"20240012\",\"Pregao\",\"11222333000181\"";
  TempFolder::write("REGCAB.TXT", line + "\r\nignored\r\n");
  TCliente cliente;
  // Set to 1 beforehand, so that the 0 checked below shows that the conversion cleared it.
  cliente.tabela_criada = 1;
  cria_tab_dados(cliente);
  EXPECT_EQ(cliente.processo.str(), "202400/12");
  EXPECT_EQ(cliente.tabela_criada, 0);
  EXPECT_EQ(TempFolder::read("cliente.tmr"), encode_cliente(parse_header_line(line)));
  // Only two names: the conversion leaves no working file behind.
  EXPECT_EQ(folder.names(), (std::set<std::string>{"REGCAB.TXT", "cliente.tmr"}));
}

// The header is opened before the record file, so a missing one stops the conversion while the
// folder is still empty.
TEST_F(HeaderConversionFile, AMissingHeaderCreatesNothing) {
  TCliente cliente;
  EXPECT_THROW(cria_tab_dados(cliente), rtl::EInOutError);
  EXPECT_TRUE(folder.names().empty());
}

TEST_F(HeaderConversionFile, AFailedWriteLeavesNoRecordFile) {
  TempFolder::write("REGCAB.TXT", "\"C\",1,\"F\",3,\"P\",\"T\",\"N\"\r\n");
  rtl::faults::fail(rtl::faults::Op::Write, 1, ENOSPC);
  TCliente cliente;
  EXPECT_THROW(cria_tab_dados(cliente), rtl::EInOutError);
  // Nothing of the half-made record may stay, under its own name or another.
  EXPECT_EQ(folder.names(), std::set<std::string>{"REGCAB.TXT"});
}

// The fields are filled once "cliente.tmr" is created, so a failed creation
// leaves the record in memory as it was and a later failure does not.
struct MemoryCase {
  const char* name;
  rtl::faults::Op op;
  int nth;
  int err;
  const char* cidade;
  // 1 is the value the test starts from, so it means untouched; 0 means that the fields were
  // filled.
  int tabela_criada;
};

void PrintTo(const MemoryCase& c, std::ostream* out) { *out << c.name; }

// The fixture already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class HeaderConversionMemory : public HeaderConversionFile,
                               public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(HeaderConversionMemory, KeepsTheFieldsFilledBeforeTheFailure) {
  const MemoryCase& c = GetParam();
  TempFolder::write("REGCAB.TXT", "\"Campinas\",1,\"F\",3,\"P\",\"T\",\"N\"\r\n");
  rtl::faults::fail(c.op, c.nth, c.err);
  TCliente cliente;
  cliente.tabela_criada = 1;
  EXPECT_THROW(cria_tab_dados(cliente), rtl::EInOutError);
  EXPECT_EQ(cliente.cidade.str(), c.cidade);
  EXPECT_EQ(cliente.tabela_criada, c.tabela_criada);
  // Both failures leave the folder alike, so only the record in memory tells them apart.
  EXPECT_EQ(folder.names(), std::set<std::string>{"REGCAB.TXT"});
}

// The header is the first open, the record file the second.
INSTANTIATE_TEST_SUITE_P(Failures, HeaderConversionMemory,
                         ::testing::Values(MemoryCase{"creating_the_record_file",
                                                      rtl::faults::Op::Open, 2, EACCES, "", 1},
                                           MemoryCase{"writing_the_record", rtl::faults::Op::Write,
                                                      1, ENOSPC, "Campinas", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
