/*
 * Starts the main window in a temporary folder and checks what its constructor leaves behind:
 * files, message boxes, state, label texts, and whether the window stays open. A test writes
 * "REGCAB.TXT", sometimes "cliente.tmr", then sets the dialog script and the fault it wants, and
 * constructs TForm1 last, because the work under test runs inside that constructor. Control goes
 * from the header through the supplier check, with the dialog when item 2 is blank, to the record
 * file and the labels. A failure in the check makes the window close when shown; a later one
 * leaves it open with its design texts.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "data/header_record.h"
#include "platform/rtl/faults.h"
#include "platform/vcl/application.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/label.h"
#include "supplier/ufrmforn.h"
#include "support/address_space_limit.h"
#include "support/fault_guard.h"
#include "support/scripted_modals.h"
#include "support/temp_folder.h"
#include "window/form1.h"

namespace {

// The delivered header before a supplier registered: item 2 empty, six items.
const std::string kUnregistered =
    "\"S\xe3o Joaquim\",0042,\"\",\"PREFEITURA\",\"0018725\",\"PREG\xc3O PRESENCIAL\"";
// The same header once registered: the name stands in item 2, counted from 0, and the number is
// appended as item 6. The escapes \xe3 and \xc3 are one-byte characters, which the labels must
// show as "ã" and "Ã".
const std::string kRegistered =
    "\"S\xe3o Joaquim\",0042,\"Papelaria Central\",\"PREFEITURA\",\"0018725\","
    "\"PREG\xc3O PRESENCIAL\",\"11222333000181\"";
const char* const kCnpj = "11222333000181";

// The record as the layout places it: each text's length byte, its characters
// and zeros up to its capacity, then the flag.
std::string record_of(const std::string& cidade, const std::string& fornecedor,
                      const std::string& processo, const std::string& tipo,
                      const std::string& cnpj_cpf) {
  // The buffer starts as zeros, so the padding after a short text, the bytes after the last text
  // and an empty text need no code of their own.
  std::string record(kClienteRecordSize, '\0');
  const auto place = [&](std::size_t offset, const std::string& text) {
    record[offset] = static_cast<char>(text.size());
    record.replace(offset + 1, text.size(), text);
  };
  // An offset is the previous one plus a length byte and the capacity: 0 + 1 + 60 = 61, 61 + 1 +
  // 60 = 122, 122 + 1 + 13 = 136, 136 + 1 + 20 = 157. A text above its capacity would run into the
  // next field, so callers pass texts already cut.
  place(0, cidade);
  place(61, fornecedor);
  place(122, processo);
  place(136, tipo);
  place(157, cnpj_cpf);
  return record;
}

// Common ground of the tests: a folder to start in, scripted dialogs and boxes, and a guard for
// injected faults. The window is a local of the test body, so it is destroyed before these
// members.
class CreationStep : public ::testing::Test {
 protected:
  // The title becomes the caption of the error boxes, which expect_error_box compares.
  CreationStep() { vcl::set_application_title(QStringLiteral("Tamirel")); }
  FaultGuard fault_guard;

  // Types into the dialog and presses its "OK" as many times as there are
  // entries; the dialog's own tests decide the result.
  void answer_dialog(std::vector<std::pair<QString, QString>> entries) {
    // The entries are captured by copy because the script runs later, inside create(), when the
    // parameter is gone. It stays set for later windows too, until a test replaces it.
    modals.on_dialog = [entries](QDialog& dialog) {
      // A cast to a reference throws std::bad_cast if some other dialog is run, so a wrong dialog
      // cannot pass for the registration.
      auto& form = dynamic_cast<TfrmForn&>(dialog);
      for (const auto& [nome, numero] : entries) {
        form.edtForn->setText(nome);
        form.edtCNPJ->setText(numero);
        form.btnTestaClick();
      }
      // Read after the last entry, so the result is that of the final "OK": a script meant to
      // register must end with a name and number that pass.
      return form.result();
    };
  }
  void register_as(const QString& nome, const QString& numero = kCnpj) {
    answer_dialog({{nome, numero}});
  }

  // Files, dialog script and faults must be in place before this call, since the constructor reads
  // and writes at once.
  std::unique_ptr<TForm1> create() { return std::make_unique<TForm1>(); }

  // Shows the window as the message loop does and lets it settle.
  static bool stays_open(TForm1& form) {
    // A window whose supplier check failed closes only on being shown, so isVisible() tells
    // nothing until show() and the pending events have run.
    form.show();
    QCoreApplication::processEvents();
    return form.isVisible();
  }

  // The supplier comes first here and the city second, the reverse of record_of's order; expected
  // lists must follow this one.
  static QStringList labels(const TForm1& form) {
    return {form.fornecedor->text(), form.cidade->text(), form.processo->text(), form.tipo->text(),
            form.cnpj_cpf->text()};
  }

  std::vector<QString> box_texts() const {
    std::vector<QString> texts;
    for (const auto& m : modals.messages) texts.push_back(m.text);
    return texts;
  }

  void expect_error_box(const char* text) const {
    // Exactly one box is wanted, so a test that creates several windows clears the messages in
    // between. Being an ASSERT, it also returns before front() is called on an empty list.
    ASSERT_EQ(modals.messages.size(), 1u);
    const vcl::MessageRequest& box = modals.messages.front();
    EXPECT_EQ(box.caption, "Tamirel");
    EXPECT_EQ(box.text, QString::fromUtf8(text));
    EXPECT_EQ(box.icon, vcl::MessageIcon::Error);
    EXPECT_EQ(box.buttons, vcl::MessageButtons::Ok);
  }

  TempFolder folder;
  ScriptedModals modals;
};

// In the order of labels(): a label not yet filled shows its own component name, which is how the
// tests see that the record was never displayed.
const QStringList kDesignTexts = {"fornecedor", "cidade", "processo", "tipo", "cnpj_cpf"};

// The second header line is there to show that nothing was rewritten, since registering would drop
// it. The record's process has a slash before its last two characters: "0018725" becomes
// "00187/25".
TEST_F(CreationStep, AKnownSupplierShowsNoDialogAndWritesNoHeader) {
  TempFolder::write("REGCAB.TXT", kRegistered + "\r\nsecond\r\n");
  auto form = create();
  EXPECT_EQ(modals.dialogs_run, 0);
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_TRUE(form->state.fornecedor_ok);
  EXPECT_EQ(TempFolder::read("REGCAB.TXT"), kRegistered + "\r\nsecond\r\n");
  EXPECT_EQ(TempFolder::read("cliente.tmr"), record_of("S\xe3o Joaquim", "Papelaria Central",
                                                       "00187/25", "PREG\xc3O PRESENCIAL", kCnpj));
  EXPECT_EQ(labels(*form), (QStringList{"Papelaria Central", "São Joaquim", "00187/25",
                                        "PREGÃO PRESENCIAL", kCnpj}));
  EXPECT_TRUE(stays_open(*form));
}

// Record and header differ in each displayed field, so the labels tell which of the two was used.
TEST_F(CreationStep, APresentRecordFileIsReadAndTheHeaderIgnored) {
  TempFolder::write("REGCAB.TXT", kRegistered + "\r\n");
  const std::string record = record_of("Itu", "Outro Nome", "1/24", "Convite", "52998224725");
  TempFolder::write("cliente.tmr", record);
  auto form = create();
  EXPECT_EQ(labels(*form), (QStringList{"Outro Nome", "Itu", "1/24", "Convite", "52998224725"}));
  EXPECT_EQ(TempFolder::read("cliente.tmr"), record);
  EXPECT_EQ(folder.names(), (std::set<std::string>{"REGCAB.TXT", "cliente.tmr"}));
}

TEST_F(CreationStep, RegisteringRewritesTheHeaderAsOneLine) {
  TempFolder::write("REGCAB.TXT", kUnregistered + "\r\nsecond line\r\n");
  register_as(QStringLiteral("Papelaria Central"));
  auto form = create();
  EXPECT_EQ(modals.dialogs_run, 1);
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_TRUE(form->state.fornecedor_ok);
  EXPECT_EQ(form->state.nome_fornecedor, "Papelaria Central");
  EXPECT_EQ(form->state.cnpj_digitado.str(), kCnpj);
  EXPECT_EQ(TempFolder::read("REGCAB.TXT"), kRegistered + "\r\n");
  EXPECT_EQ(labels(*form), (QStringList{"Papelaria Central", "São Joaquim", "00187/25",
                                        "PREGÃO PRESENCIAL", kCnpj}));
  EXPECT_EQ(folder.names(), (std::set<std::string>{"REGCAB.TXT", "cliente.tmr"}));
  EXPECT_TRUE(stays_open(*form));
}

// An item 2 of blanks counts as no supplier, so the dialog runs. The line is cut after item 5
// before the number is added: "99" is replaced and the eighth item, "x", goes as well.
TEST_F(CreationStep, RegisteringReplacesAnOldNumber) {
  TempFolder::write("REGCAB.TXT", "\"C\",1,\"  \",\"3\",\"P\",\"T\",\"99\",\"x\"\r\n");
  register_as(QStringLiteral("N"), QStringLiteral("52998224725"));
  auto form = create();
  EXPECT_EQ(TempFolder::read("REGCAB.TXT"), "\"C\",1,\"N\",\"3\",\"P\",\"T\",\"52998224725\"\r\n");
}

// A comma or a quote inside the name would shift the later items if it were written unescaped, so
// process and number are checked beside the name.
TEST_F(CreationStep, ANameWithACommaOrAQuoteComesBackWhole) {
  for (const QString& nome :
       {QStringLiteral("Silva, Irmãos & Cia"), QStringLiteral("Bar \"do Zé\"")}) {
    TempFolder::write("REGCAB.TXT", kUnregistered + "\r\n");
    // Without this the second name would be read from the record file of the first, as a present
    // record file wins over the header.
    std::remove("cliente.tmr");
    register_as(nome);
    auto form = create();
    EXPECT_EQ(form->fornecedor->text(), nome);
    EXPECT_EQ(form->processo->text(), "00187/25") << nome.toStdString();
    EXPECT_EQ(form->cnpj_cpf->text(), kCnpj) << nome.toStdString();
    // The rewritten header names the supplier whole at the next start too.
    std::remove("cliente.tmr");
    // With no script a dialog is cancelled, so the second window can show the name only if it
    // found it in the header. The count of 1 below is still that of the first window.
    modals.on_dialog = nullptr;
    auto next = create();
    EXPECT_EQ(modals.dialogs_run, 1);
    EXPECT_EQ(next->fornecedor->text(), nome);
    modals.dialogs_run = 0;
  }
}

TEST_F(CreationStep, ACancelledDialogWritesNothingAndTheWindowCloses) {
  TempFolder::write("REGCAB.TXT", kUnregistered + "\r\n");
  auto form = create();  // the script cancels every dialog
  EXPECT_EQ(modals.dialogs_run, 1);
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_FALSE(form->state.fornecedor_ok);
  EXPECT_EQ(TempFolder::read("REGCAB.TXT"), kUnregistered + "\r\n");
  EXPECT_EQ(folder.names(), std::set<std::string>{"REGCAB.TXT"});
  EXPECT_EQ(labels(*form), kDesignTexts);
  EXPECT_FALSE(stays_open(*form));
}

TEST_F(CreationStep, TheDialogRefusesUntilNameAndNumberPass) {
  TempFolder::write("REGCAB.TXT", kUnregistered + "\r\n");
  // One entry per outcome: no name, a number whose last check digit is 2 instead of 1, and a pair
  // that passes. Two refusals give two boxes, and only the third press lets the header be written.
  answer_dialog(
      {{"", kCnpj}, {"Papelaria Central", "11222333000182"}, {"Papelaria Central", kCnpj}});
  auto form = create();
  EXPECT_EQ(box_texts(), (std::vector<QString>{"É necessário um fornecedor",
                                               "É necessário um CNPJ/CPF válido"}));
  EXPECT_EQ(TempFolder::read("REGCAB.TXT"), kRegistered + "\r\n");
}

// Errors inside the supplier check: the box, nothing written, the window
// closes when shown.
struct CheckErrorCase {
  const char* name;
  std::string header;
  // When set, the header text is ignored and the file is not created, which differs from a file
  // that exists but is empty.
  bool missing;  // no header file at all
  bool registers;
  const char* box;
};

// Googletest finds this by the argument's type and prints the case's name instead of the bytes of
// the struct.
void PrintTo(const CheckErrorCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds the parameter to the existing fixture; TestWithParam would bring in a
// second ::testing::Test base.
class CheckError : public CreationStep, public ::testing::WithParamInterface<CheckErrorCase> {};

TEST_P(CheckError, EndsTheProgram) {
  const CheckErrorCase& c = GetParam();
  if (!c.missing) TempFolder::write("REGCAB.TXT", c.header);
  if (c.registers) register_as(QStringLiteral("N"));
  auto form = create();
  expect_error_box(c.box);
  EXPECT_EQ(modals.dialogs_run, c.registers ? 1 : 0);
  EXPECT_FALSE(form->state.fornecedor_ok);
  if (!c.missing) {
    // Holds for the registering cases too: the dialog was accepted, yet the missing item is met
    // before the header is touched.
    EXPECT_EQ(TempFolder::read("REGCAB.TXT"), c.header);
  }
  EXPECT_EQ(folder.names().count("cliente.tmr"), 0u);
  EXPECT_EQ(labels(*form), kDesignTexts);
  EXPECT_FALSE(stays_open(*form));
}

// The number in the box is the first index that is not there. Two items end at index 1, so reading
// the supplier fails at 2; with three items and an empty supplier the dialog runs first, and then
// index 3 fails. Registering therefore needs at least six items.
const CheckErrorCase kCheckErrors[] = {
    {"empty_header", "", false, false, "List index out of bounds (2)"},
    {"two_items", "\"C\",1\r\n", false, false, "List index out of bounds (2)"},
    {"missing_header", "", true, false, "File not found."},
    {"three_items", "\"C\",1,\"\"\r\nnext\r\n", false, true, "List index out of bounds (3)"},
    {"four_items", "\"C\",1,\"\",\"3\"\r\n", false, true, "List index out of bounds (4)"},
    {"five_items", "\"C\",1,\"\",\"3\",\"P\"\r\n", false, true, "List index out of bounds (5)"},
};

INSTANTIATE_TEST_SUITE_P(FailureHandling, CheckError, ::testing::ValuesIn(kCheckErrors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreationStep, AHeaderThatCannotBeRewrittenStaysWhole) {
  const std::string delivered = kUnregistered + "\r\nsecond line\r\n";
  struct {
    const char* box;
    std::function<void()> fault;
  } cases[] = {
      {"File access denied.", [] { ::chmod("REGCAB.TXT", 0444); }},
      {"Disk full.", [] { rtl::faults::fail(rtl::faults::Op::Write, 1, ENOSPC); }},
  };
  for (const auto& c : cases) {
    TempFolder::write("REGCAB.TXT", delivered);
    // The fault comes after the file is written, as the mode can only be set on an existing file,
    // and before create(), whose first write is the one to fail.
    c.fault();
    modals.messages.clear();
    register_as(QStringLiteral("N"));
    auto form = create();
    expect_error_box(c.box);
    EXPECT_FALSE(form->state.fornecedor_ok);
    EXPECT_EQ(TempFolder::read("REGCAB.TXT"), delivered);
    EXPECT_EQ(folder.names(), std::set<std::string>{"REGCAB.TXT"});
    EXPECT_FALSE(stays_open(*form));
    ::chmod("REGCAB.TXT", 0644);
    // The mode and the fault are both undone here, so that the next case can write its header and
    // meets its own fault alone.
    rtl::faults::clear();
  }
}

// Errors after the supplier check: the box, and the window opens with what
// was done; the labels keep their design texts.
TEST_F(CreationStep, AShortRecordFileStopsTheReadButTheWindowOpens) {
  TempFolder::write("REGCAB.TXT", kRegistered + "\r\n");
  TempFolder::write("cliente.tmr", std::string(175, '\0'));
  auto form = create();
  expect_error_box("Read beyond end of file.");
  EXPECT_TRUE(form->state.fornecedor_ok);
  // The state is already that of the header display although no record could be read, since the
  // supplier check had passed.
  EXPECT_EQ(form->state.modo_ajuda, Screen::HeaderDisplay);
  EXPECT_EQ(labels(*form), kDesignTexts);
  EXPECT_TRUE(stays_open(*form));
}

// Mode 0444 forbids writing only, yet showing the record is expected to be refused with it.
TEST_F(CreationStep, AReadOnlyRecordFileIsDeniedButTheWindowOpens) {
  TempFolder::write("REGCAB.TXT", kRegistered + "\r\n");
  TempFolder::write("cliente.tmr", record_of("C", "F", "1/2", "T", "N"));
  ::chmod("cliente.tmr", 0444);
  auto form = create();
  expect_error_box("File access denied.");
  EXPECT_EQ(labels(*form), kDesignTexts);
  EXPECT_TRUE(stays_open(*form));
}

// A file of the system's pseudo file systems calls itself a regular file of
// size 0, and /proc/self/pagemap gives bytes until the memory is gone.
TEST_F(CreationStep, AHeaderThatIsASystemPseudoFileIsDenied) {
  std::filesystem::create_symlink("/proc/self/pagemap", "REGCAB.TXT");
  std::unique_ptr<TForm1> form;
  {
    // The bound covers the creation alone and ends with the inner block, so the checks run without
    // it; the window is declared outside because it must outlive the block.
    EndlessReadBound bound;
    form = create();
  }
  expect_error_box("File access denied.");
  EXPECT_EQ(labels(*form), kDesignTexts);
}

TEST_F(CreationStep, AFailedConversionLeavesNoRecordFile) {
  TempFolder::write("REGCAB.TXT", kRegistered + "\r\n");
  // The supplier is already registered, so no header is rewritten and the first write belongs to
  // the record file. With an unregistered header the same fault would strike the header instead.
  rtl::faults::fail(rtl::faults::Op::Write, 1, ENOSPC);
  auto form = create();
  expect_error_box("Disk full.");
  EXPECT_EQ(folder.names(), std::set<std::string>{"REGCAB.TXT"});
  EXPECT_EQ(labels(*form), kDesignTexts);
  EXPECT_TRUE(stays_open(*form));
}

TEST_F(CreationStep, LengthBytesAboveTheCapacityReadAsTheCapacity) {
  TempFolder::write("REGCAB.TXT", kRegistered + "\r\n");
  std::string record(kClienteRecordSize, 'x');
  // A length byte of 200 exceeds each of the five capacities. As the rest is filled with "x", a
  // reader that trusted it would return the neighbouring fields as well, not 60, 60, 13, 20 and 14
  // characters.
  for (std::size_t offset : {0, 61, 122, 136, 157}) record[offset] = static_cast<char>(200);
  TempFolder::write("cliente.tmr", record);
  auto form = create();
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_EQ(labels(*form), (QStringList{QString(60, 'x'), QString(60, 'x'), QString(13, 'x'),
                                        QString(20, 'x'), QString(14, 'x')}));
}

TEST_F(CreationStep, LabelsLoseTheBlanksAtBothEnds) {
  TempFolder::write("REGCAB.TXT", kRegistered + "\r\n");
  TempFolder::write("cliente.tmr", record_of("  Itu ", " F  ", " 1/2", "T ", " \t9 "));
  auto form = create();
  // Only spaces are cut: " \t9 " loses one at each end, and the tab, once it comes first, stays.
  EXPECT_EQ(labels(*form), (QStringList{"F", "Itu", "1/2", "T", "\t9"}));
}

struct RecordCase {
  const char* name;
  // Without its line end, which the test adds; item 2 must be filled, or the dialog would run and
  // be cancelled.
  std::string header;
  std::string record;
};

void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

class RecordFromHeader : public CreationStep, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordFromHeader, WritesTheRecordByteForByte) {
  TempFolder::write("REGCAB.TXT", GetParam().header + "\r\n");
  auto form = create();
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_EQ(TempFolder::read("cliente.tmr"), GetParam().record);
}

const std::string k60(60, 'c');
// The process is split before its last two characters and then cut to 13: "2024001" gives
// "20240/01", "7" gives "/7", and thirteen digits give "12345678901/23", which loses its last
// character. With five items the fifth lands in the type and the process is a lone slash. Longer
// texts are cut at 60, 20 and 14.
const RecordCase kRecords[] = {
    {"seven_items", "\"Itu\",1,\"F\",\"3\",\"2024001\",\"Convite\",\"52998224725\"",
     record_of("Itu", "F", "20240/01", "Convite", "52998224725")},
    {"six_items", "\"Itu\",1,\"F\",\"3\",\"2024001\",\"Convite\"",
     record_of("Itu", "F", "20240/01", "Convite", "")},
    {"five_items", "\"Itu\",1,\"F\",\"3\",\"2024001\"", record_of("Itu", "F", "/", "2024001", "")},
    {"process_of_one_character", "\"Itu\",1,\"F\",\"3\",\"7\",\"T\",\"N\"",
     record_of("Itu", "F", "/7", "T", "N")},
    {"process_of_thirteen", "\"Itu\",1,\"F\",\"3\",\"1234567890123\",\"T\",\"N\"",
     record_of("Itu", "F", "12345678901/2", "T", "N")},
    {"fields_beyond_their_capacity",
     "\"" + k60 + "zz\",1,\"" + k60 + "zz\",\"3\",\"P\",\"" + std::string(22, 't') +
         "\",\"112223330001819\"",
     record_of(k60, k60, "/P", std::string(20, 't'), kCnpj)},
};

INSTANTIATE_TEST_SUITE_P(HeaderConversion, RecordFromHeader, ::testing::ValuesIn(kRecords),
                         [](const auto& info) { return std::string(info.param.name); });

// The sample diskette as a new user gets it: no supplier yet.
TEST_F(CreationStep, TheSampleDisketteRegistersOnceThenGoesStraightToTheHeader) {
  folder.copy_from(TAMIREL_EXAMPLES);
  answer_dialog(
      {{"", kCnpj}, {"Papelaria Central", "1122233300018"}, {"Papelaria Central", kCnpj}});
  auto first = create();
  EXPECT_EQ(box_texts(), (std::vector<QString>{"É necessário um fornecedor",
                                               "É necessário um CNPJ/CPF válido"}));
  ASSERT_TRUE(first->state.fornecedor_ok);
  EXPECT_EQ(folder.names().count("cliente.tmr"), 1u);
  const std::string header = TempFolder::read("REGCAB.TXT");
  EXPECT_NE(header.find("\"Papelaria Central\""), std::string::npos);
  // The tail is 19 characters long: a comma, two quotes, 14 digits, and the line end of two.
  // Finding it at the very end shows that the number is the last item and nothing follows the
  // line.
  EXPECT_EQ(header.substr(header.size() - 19), ",\"11222333000181\"\r\n");
  EXPECT_EQ(first->fornecedor->text(), "Papelaria Central");
  EXPECT_EQ(first->cnpj_cpf->text(), kCnpj);
  EXPECT_TRUE(stays_open(*first));
  const QStringList shown = labels(*first);

  modals.messages.clear();
  // Any dialog would now be cancelled. The second window finds the record file of the first, so
  // the count stays at 1 and the header keeps its bytes.
  modals.on_dialog = nullptr;
  auto second = create();
  EXPECT_EQ(modals.dialogs_run, 1);
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_EQ(labels(*second), shown);
  EXPECT_EQ(TempFolder::read("REGCAB.TXT"), header);
}

}  // namespace
