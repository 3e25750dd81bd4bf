// "regin.txt" byte for byte, the progress window while it is written, and
// what a failed create, write or close leaves behind.
#include "reports/final_proposal_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>

#include "data/fake_progress.h"
#include "platform/rtl/faults.h"
#include "report_tables.h"
#include "support/fault_guard.h"
#include "support/io_code.h"
#include "support/temp_folder.h"

namespace {

using rtl::faults::Op;

// The text is in a one-byte code page, where \xe7 is the c with cedilla. The escape ends there
// only because the "o" after it is no hexadecimal digit.
const char kGravando[] = "Gravando proposta final de pre\xe7os...";

class FinalProposalFile : public ::testing::Test {
 protected:
  // Declared before the folder, so it is built first and destroyed last.
  FaultGuard fault_guard;

  TempFolder folder;
  dad_state state;
  FakeProgress progress;
};

// A price above zero decides whether a product gets a line, so codes 7 (price 0) and 8 (price -1)
// are left out while 0.0001 counts. Prices take four decimals, 1.23456 becoming 1.2346. The brand
// loses its outer blanks, but quotes inside it are neither doubled nor escaped.
TEST_F(FinalProposalFile, OneLinePerPricedProductInTableOrder) {
  add_product(state, product(1234, 1500.25, 12.5, "  AB \"C\", D  "));
  add_product(state, product(7, 3, 0, "NAO COTADO"));
  add_product(state, product(-42, 1000, 0.0001));
  add_product(state, product(0, 0.5, 1.23456, "A\xC7O"));
  add_product(state, product(8, 2, -1, "NEGATIVO"));
  add_product(state, product(2147483647, 3, 1234567.5, "ABCDEFGHIJKLMNOPQRST"));
  grava_dados_finais(state, progress);

  EXPECT_EQ(TempFolder::read("regin.txt"),
            "1234,12.5000,\"AB \"C\", D\",1500.25\r\n"
            "-42,0.0001,\"\",1000\r\n"
            "0,1.2346,\"A\xC7O\",0.5\r\n"
            "2147483647,1234567.5000,\"ABCDEFGHIJKLMNOPQRST\",3\r\n");
  // The index passes over unpriced rows too: six rows visited, four lines written. The last line
  // stays in the state without its line ending.
  EXPECT_EQ(state.atual, 6);
  EXPECT_EQ(state.linha, "2147483647,1234567.5000,\"ABCDEFGHIJKLMNOPQRST\",3");
}

// A counter beyond the rows held, as a failed line count leaves it: the file
// holds the rows' lines and nothing more.
TEST_F(FinalProposalFile, ACounterBeyondTheRowsWritesOnlyTheRowsHeld) {
  add_product(state, product(1234, 2, 12.5, "ALFA"));
  // Set after add_product, which would otherwise put the counter back to the number of rows.
  state.total_produtos = 3;
  grava_dados_finais(state, progress);
  EXPECT_EQ(TempFolder::read("regin.txt"), "1234,12.5000,\"ALFA\",2\r\n");
  EXPECT_EQ(state.atual, 1);
}

struct Quantity {
  double quantidade;
  const char* written;
};

// At most three decimals, rounded, with no trailing zeros and a point as separator: 2.0005 gives
// 2.001, while 0.0004 rounds away to a plain 0.
TEST(FinalProposalLine, QuantitiesKeepTheReportsDigitsInFileNotation) {
  const Quantity quantities[] = {
      {1500.25, "1500.25"},         {1000, "1000"},    {0.5, "0.5"},  {3, "3"},
      {1234567.891, "1234567.891"}, {2.0005, "2.001"}, {0.0004, "0"}, {-2.5, "-2.5"}};
  for (const Quantity& q : quantities)
    EXPECT_EQ(proposal_line(product(1, q.quantidade, 1)), std::string("1,1.0000,\"\",") + q.written)
        << q.written;
}

TEST(FinalProposalLine, ABrandOfBlanksOnlyIsWrittenEmpty) {
  EXPECT_EQ(proposal_line(product(5, 1, 2, "     ")), "5,2.0000,\"\",1");
}

// The save asks for the lower-case name, yet the existing upper-case file must take the new
// content, with no second file beside it. The old text is longer than the new, so any unremoved
// tail would show.
TEST_F(FinalProposalFile, ReplacesAnEarlierFileWhole) {
  TempFolder::write("REGIN.TXT", "antiga proposta, bem mais longa que a nova\r\n");
  add_product(state, product(1, 1, 1));
  grava_dados_finais(state, progress);
  EXPECT_EQ(folder.names(), (std::set<std::string>{"REGIN.TXT"}));
  EXPECT_EQ(TempFolder::read("REGIN.TXT"), "1,1.0000,\"\",1\r\n");
}

// The prices are 1, 0 and 1, so the second step comes from an unpriced product. Percentages are
// cut, not rounded: two of three gives 66.
TEST_F(FinalProposalFile, TheBarRisesAfterEveryProductPricedOrNot) {
  for (int codigo = 1; codigo <= 3; ++codigo) add_product(state, product(codigo, 1, codigo % 2));
  grava_dados_finais(state, progress);
  EXPECT_EQ(progress.events, (std::vector<std::string>{std::string("begin ") + kGravando, "at 33",
                                                       "at 66", "at 100", "end"}));
}

struct FailedSave {
  const char* name;
  Op op;
  int err;
  int code;
  // True only for the failed write, which leaves the progress window up; the other two failures
  // end with it closed.
  bool progress_left_shown;
};

class FinalProposalFileFailure : public FinalProposalFile,
                                 public ::testing::WithParamInterface<FailedSave> {};

// The earlier file is written before the fault is set, so the setup cannot trip it. Listing the
// folder also catches a partly written file left under another name.
TEST_P(FinalProposalFileFailure, LeavesTheEarlierFileWhole) {
  const std::string earlier = "1,9.0000,\"ANTERIOR\",1\r\n";
  TempFolder::write("regin.txt", earlier);
  add_product(state, product(1, 1, 1));
  add_product(state, product(2, 2, 2));
  rtl::faults::fail(GetParam().op, 1, GetParam().err);

  EXPECT_EQ(io_code_of([&] { grava_dados_finais(state, progress); }), GetParam().code);
  EXPECT_EQ(TempFolder::read("regin.txt"), earlier);
  EXPECT_EQ(folder.names(), (std::set<std::string>{"regin.txt"})) << "a stray new file";
  EXPECT_EQ(progress.shown, GetParam().progress_left_shown);
}

TEST_P(FinalProposalFileFailure, LeavesNoFileWhereThereWasNone) {
  add_product(state, product(1, 1, 1));
  rtl::faults::fail(GetParam().op, 1, GetParam().err);
  EXPECT_EQ(io_code_of([&] { grava_dados_finais(state, progress); }), GetParam().code);
  EXPECT_TRUE(folder.names().empty());
}

// The case names become part of the test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Steps, FinalProposalFileFailure,
    ::testing::Values(FailedSave{"CreateOnAWriteProtectedMedium", Op::Open, EROFS, 19, false},
                      FailedSave{"WriteOnAFullDisk", Op::Write, ENOSPC, 101, true},
                      FailedSave{"CloseOfAFileInUse", Op::Close, EACCES, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
