/*
 * Checks the registration step on the header file: read its first line, split it, see whether item
 * 2 names a supplier, and write the line back with a name and a number. Items count from 0.
 * split_comma_text feeds both header_names_supplier and registration_line, and a rewritten line
 * must also suit parse_header_line, the reader that fills the record. The line tests work in
 * memory; the file tests use REGCAB.TXT in a temporary folder and cover read_header_line and
 * rewrite_header, including a rewrite that fails.
 */
#include "data/header_line.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "data/comma_text.h"
#include "data/header_conversion.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/faults.h"
#include "support/fault_guard.h"
#include "support/temp_folder.h"

namespace {

// Item 2, the supplier, is empty here and there is no item 6, so this line both fails the supplier
// check and gains a number when rewritten.
const std::string kSixItems = "\"Campinas\",17,\"\",\"3\",\"20240012\",\"Pregao\"";

struct SupplierCase {
  const char* name;
  std::string line;
  bool named;
};

void PrintTo(const SupplierCase& c, std::ostream* out) { *out << c.name; }

class SupplierCheck : public ::testing::TestWithParam<SupplierCase> {};

TEST_P(SupplierCheck, TestsItemTwo) {
  EXPECT_EQ(header_names_supplier(split_comma_text(GetParam().line)), GetParam().named);
}

// Blanks and control characters count as no name. The byte 0xE9 does count, so the characters must
// be compared as unsigned: as a signed char it would be negative and sort below the blank. Three
// items are the fewest the check accepts.
const SupplierCase kSupplierCases[] = {
    {"two_adjacent_quotes", kSixItems, false},
    {"only_blanks_between_quotes", "\"C\",1,\"   \",\"3\"", false},
    {"only_control_characters", "\"C\",1,\"\t\x01\x1f\",\"3\"", false},
    {"a_name", "\"C\",1,\"Papelaria Central\",\"3\"", true},
    {"a_name_with_blanks_around", "\"C\",1,\"  X \",\"3\"", true},
    {"an_unquoted_name", "\"C\",1,Z,3", true},
    {"a_byte_above_127", "\"C\",1,\"\xe9\",3", true},
    {"exactly_three_items", "\"C\",1,\"\"", false},
};

INSTANTIATE_TEST_SUITE_P(Header, SupplierCheck, ::testing::ValuesIn(kSupplierCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Item 2 is asked for straight away, so the message names index 2 even when the list is empty.
TEST(SupplierCheckErrors, FewerThanThreeItemsNameIndexTwo) {
  for (const std::string line : {"", "\"C\",1", "\"C\"", "   "}) {
    try {
      header_names_supplier(split_comma_text(line));
      ADD_FAILURE() << "no error for [" << line << "]";
    } catch (const rtl::EStringListError& error) {
      EXPECT_STREQ(error.what(), "List index out of bounds (2)") << line;
    }
  }
}

TEST(RegistrationLine, SixItemsGainTheNumberAsASeventh) {
  EXPECT_EQ(registration_line(split_comma_text(kSixItems), "Papelaria Central", "11222333000181"),
            "\"Campinas\",17,\"Papelaria Central\",\"3\",\"20240012\",\"Pregao\","
            "\"11222333000181\"");
}

// The split gives nine items; item 6, the old number, is replaced, and items 7 and 8 are left out.
TEST(RegistrationLine, ReplacesTheOldNumberAndDropsWhatFollowsIt) {
  const std::string line =
      "\"Campinas\",17,\"\",\"3\",\"20240012\",\"Pregao\",\"99\",\"extra\",more";
  EXPECT_EQ(registration_line(split_comma_text(line), "N", "52998224725"),
            "\"Campinas\",17,\"N\",\"3\",\"20240012\",\"Pregao\",\"52998224725\"");
}

TEST(RegistrationLine, ItemsAreWrittenAsTheSplitGaveThem) {
  // Item 1 keeps no quotes; blanks typed around the name stay.
  const std::string line = "  \"A B\" , \"x\" ,\"\",\"\",\"\",\"\"";
  EXPECT_EQ(registration_line(split_comma_text(line), " Nome ", "1"),
            "\"A B\",x,\" Nome \",\"\",\"\",\"\",\"1\"");
}

// Items 3, 4 and 5 are carried over from the list, so the index in the message equals the number
// of items given: three items lack item 3.
TEST(RegistrationLine, ThreeToFiveItemsNameTheFirstMissingOne) {
  const struct {
    std::string line;
    const char* message;
  } cases[] = {
      {"\"C\",1,\"\"", "List index out of bounds (3)"},
      {"\"C\",1,\"\",\"3\"", "List index out of bounds (4)"},
      {"\"C\",1,\"\",\"3\",\"P\"", "List index out of bounds (5)"},
  };
  for (const auto& c : cases) {
    try {
      registration_line(split_comma_text(c.line), "N", "1");
      ADD_FAILURE() << "no error for " << c.line;
    } catch (const rtl::EStringListError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

// A typed name or number holding a comma or a quote comes back whole from
// both readers of the rewritten line.
TEST(RegistrationLine, TypedTextsReadBackWhole) {
  for (const std::string nome :
       {"Silva, Irmaos & Cia", "Bar \"do Ze\"", "\"", "a,\"b\",c", "\"\"", " , "}) {
    const std::string line = registration_line(split_comma_text(kSixItems), nome, "1\"2");
    const auto items = split_comma_text(line);
    // ASSERT, because the lines below index items 2 and 6.
    ASSERT_EQ(items.size(), 7u) << line;
    EXPECT_EQ(items[2], nome) << line;
    EXPECT_EQ(items[6], "1\"2") << line;
    // A quote left undoubled or a name left unquoted could shift the fields after it, so the other
    // fields are checked too.
    const TCliente cliente = parse_header_line(line);
    EXPECT_EQ(cliente.fornecedor.str(), nome) << line;
    EXPECT_EQ(cliente.cidade.str(), "Campinas") << line;
    EXPECT_EQ(cliente.processo.str(), "202400/12") << line;
    EXPECT_EQ(cliente.tipo.str(), "Pregao") << line;
    EXPECT_EQ(cliente.cnpj_cpf.str(), "1\"2") << line;
  }
}

// The split turns the doubled quotes into single ones, giving Rua "A"; writing has to double them
// again.
TEST(RegistrationLine, AQuoteInADeliveredItemIsDoubled) {
  const std::string line = "\"Rua \"\"A\"\"\",17,\"\",\"3\",\"P\",\"T\"";
  const std::string rewritten = registration_line(split_comma_text(line), "N", "1");
  EXPECT_EQ(rewritten, "\"Rua \"\"A\"\"\",17,\"N\",\"3\",\"P\",\"T\",\"1\"");
  EXPECT_EQ(parse_header_line(rewritten).cidade.str(), "Rua \"A\"");
}

// Item 1 goes back bare wherever the comma text reads it back the same, and
// quoted where a comma, a blank or a quote in it would split or change it.
// Either way the rewritten line gives the delivered items again, the header
// record takes each field from its own item, and registering on the rewritten
// line writes it unchanged.
TEST(RegistrationLine, ItemOneReadsBackAsDelivered) {
  const struct {
    const char* name;
    std::string delivered;  // item 1 as it stands on the delivered line
    std::string item;       // as the comma text reads it
    std::string written;    // as the rewrite writes it
  } cases[] = {
      {"digits", "17", "17", "17"},
      {"quoted digits", "\"0018\"", "0018", "0018"},
      {"empty", "\"\"", "", ""},
      {"a byte above 127", "\"\xe9\"", "\xe9", "\xe9"},
      {"a comma", "\"00,42\"", "00,42", "\"00,42\""},
      {"a blank", "\"00 42\"", "00 42", "\"00 42\""},
      {"a tab", "\"00\t42\"", "00\t42", "\"00\t42\""},
      {"a control character", "\"00\x01\"", "00\x01", "\"00\x01\""},
      {"a quote inside", "\"a\"\"b\"", "a\"b", "\"a\"\"b\""},
      {"a quote alone", "\"\"\"\"", "\"", "\"\"\"\""},
      {"a comma and a quote", "\",\"\"\"", ",\"", "\",\"\"\""},
  };
  const std::string tail = ",\"PREFEITURA\",\"0018725\",\"PREGAO\"";
  const std::string cnpj = "11222333000181";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Seven items: the city, the item under test, an empty supplier, the three of the tail and an
    // empty number.
    const auto delivered = split_comma_text("\"CIDADE\"," + c.delivered + ",\"\"" + tail + ",\"\"");
    ASSERT_EQ(delivered.size(), 7u);
    ASSERT_EQ(delivered[1], c.item);
    const std::string rewritten = registration_line(delivered, "Papelaria", cnpj);
    EXPECT_EQ(rewritten, "\"CIDADE\"," + c.written + ",\"Papelaria\"" + tail + ",\"" + cnpj + "\"");
    EXPECT_EQ(split_comma_text(rewritten),
              (std::vector<std::string>{"CIDADE", c.item, "Papelaria", "PREFEITURA", "0018725",
                                        "PREGAO", cnpj}));
    // Left bare, 00,42 would count as two items here, and the supplier would be taken from 42.
    const TCliente cliente = parse_header_line(rewritten);
    EXPECT_EQ(cliente.cidade.str(), "CIDADE");
    EXPECT_EQ(cliente.fornecedor.str(), "Papelaria");
    EXPECT_EQ(cliente.processo.str(), "00187/25");
    EXPECT_EQ(cliente.tipo.str(), "PREGAO");
    EXPECT_EQ(cliente.cnpj_cpf.str(), cnpj);
    // The name and number written the first time are replaced by themselves, so a repeated
    // registration neither adds items nor doubles quotes again.
    EXPECT_EQ(registration_line(split_comma_text(rewritten), "Papelaria", cnpj), rewritten);
  }
}

class HeaderFile : public ::testing::Test {
 protected:
  FaultGuard fault_guard;
  TempFolder folder;
};

TEST_F(HeaderFile, ReadsTheFirstLineOnly) {
  TempFolder::write("REGCAB.TXT", kSixItems + "\r\nsecond line\r\n");
  EXPECT_EQ(read_header_line(), kSixItems);
}

// An empty file is no error at this stage; splitting the empty line and asking for the supplier is
// what fails, with index 2.
TEST_F(HeaderFile, AnEmptyFileGivesAnEmptyLine) {
  TempFolder::write("REGCAB.TXT", "");
  EXPECT_EQ(read_header_line(), "");
}

TEST_F(HeaderFile, AMissingFileIsNotFound) {
  try {
    read_header_line();
    FAIL() << "no error";
  } catch (const rtl::EInOutError& error) {
    EXPECT_STREQ(error.what(), "File not found");
  }
}

// The delivered second line is gone, the new line ends in CR LF, and no working file stays beside
// it.
TEST_F(HeaderFile, TheRewriteReplacesTheWholeFile) {
  TempFolder::write("REGCAB.TXT", kSixItems + "\r\nsecond line\r\n");
  rewrite_header("\"a\",1");
  EXPECT_EQ(TempFolder::read("REGCAB.TXT"), "\"a\",1\r\n");
  EXPECT_EQ(folder.names(), std::set<std::string>{"REGCAB.TXT"});
}

TEST_F(HeaderFile, AFailedRewriteLeavesTheDeliveredFileWhole) {
  const std::string delivered = kSixItems + "\r\nsecond line\r\n";
  TempFolder::write("REGCAB.TXT", delivered);
  rtl::faults::fail(rtl::faults::Op::Write, 1, ENOSPC);
  try {
    rewrite_header("\"a\",1");
    FAIL() << "no error";
  } catch (const rtl::EInOutError& error) {
    EXPECT_STREQ(error.what(), "Disk full");
  }
  EXPECT_EQ(TempFolder::read("REGCAB.TXT"), delivered);
  EXPECT_EQ(folder.names(), std::set<std::string>{"REGCAB.TXT"});
}

}  // namespace
