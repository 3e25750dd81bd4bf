// Starting where a copy already runs, and requests from outside to end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "app/close_requests.h"
#include "app/process_end_save.h"
#include "app/startup_boxes.h"
#include "app/tamirel.h"
#include "platform/rtl/faults.h"
#include "platform/rtl/folder_lock.h"
#include "platform/vcl/application.h"
#include "platform/vcl/button.h"
#include "support/fault_guard.h"
#include "support/scripted_modals.h"
#include "support/temp_folder.h"
#include "window/entry_window.h"
#include "window/form1.h"
#include "window/tbarra.h"

namespace {

namespace fs = std::filesystem;

TEST(OneCopyPerFolder, ASecondCopyIsRefusedBeforeTheFileTest) {
  TempFolder folder;
  folder.copy_from(TAMIREL_EXAMPLES);
  fs::remove("REGOUT.TXT");  // the file test would say so, were it reached
  ScriptedModals modals;
  rtl::FolderLock::Outcome outcome;
  const auto running = rtl::FolderLock::claim(outcome);
  ASSERT_EQ(outcome, rtl::FolderLock::Outcome::Held);

  EXPECT_EQ(tamirel_program(), 0);
  ASSERT_EQ(modals.messages.size(), 1u);
  EXPECT_EQ(modals.messages[0].caption, QStringLiteral("Information"));
  EXPECT_EQ(
      modals.messages[0].text,
      QString::fromUtf8("O Tamirel já está aberto nesta pasta.\rUse a janela que já está aberta."));
  EXPECT_FALSE(fs::exists("tmp.txt"));
  EXPECT_EQ(modals.dialogs_run, 0);
}

// A folder whose claim cannot be tried is not refused: the start goes on to
// the file test.
TEST(OneCopyPerFolder, AFolderThatTakesNoLockStillStarts) {
  TempFolder folder;
  folder.copy_from(TAMIREL_EXAMPLES);
  fs::remove("REGOUT.TXT");
  ScriptedModals modals;
  FaultGuard fault_guard;
  rtl::faults::fail(rtl::faults::Op::Claim, 1, ENOLCK);

  EXPECT_EQ(tamirel_program(), 0);
  EXPECT_TRUE(rtl::faults::struck());
  EXPECT_EQ(boxes_of(modals.messages), std::vector<Box>{kMissingFileBox});
}

// The main window as the program block builds it, on a registered header.
TEST(CloseRequests, TerminationSignalsCloseTheMainWindowAsAUsersCloseWould) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    TempFolder folder;
    folder.copy_from(TAMIREL_EXAMPLES);
    TempFolder::write("REGCAB.TXT",
                      "\"Vila Serena\",0042,\"PAPELARIA MODELO LTDA\",\"PREFEITURA\","
                      "\"0018725\",\"PREGAO\",\"12345678000195\"\r\n");
    ScriptedModals modals;
    TForm1 form;
    Tbarra barra;
    form.set_progress_window(&barra);
    CloseRequests requests(form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    std::raise(signal);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 5000));
    EXPECT_TRUE(modals.messages.empty());
  }
}

const std::string kTable =
    "1,1,CANETA AZUL,UNIDADE,10.000,ALFA,12.5000\r\n"
    "2,1,LAPIS PRETO,CAIXA,3.000,BETA,1.5000\r\n";

// The lines of an error output that the program wrote, not Qt's warnings.
std::string program_lines(const std::string& output) {
  std::string lines;
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    end = end == std::string::npos ? output.size() : end + 1;
    if (output.compare(start, 9, "Tamirel: ") == 0) lines += output.substr(start, end - start);
    start = end;
  }
  return lines;
}

// The next `count` opens fail as on a full medium.
void refuse_opens(int count) {
  if (count == 0) return;
  rtl::faults::before(rtl::faults::Op::Open, 1, [count] {
    rtl::faults::fail(rtl::faults::Op::Open, 1, ENOSPC);
    refuse_opens(count - 1);
  });
}

// A termination signal ends the program however the save goes, and no box
// waits for an answer: not the one of a "Voltar" that it meets, nor any after.
// A signal that arrives during "Voltar" (its progress window takes the events)
// acts once "Voltar" returned, on the tables as "Voltar" left them.
TEST(CloseRequests, ATerminationSignalEndsTheProgramWhateverTheSaveGives) {
  const struct {
    const char* name;
    bool during_voltar;  // else after a "Voltar" that failed
    int refusals;        // opens of "dados.tmr" that fail, from the first "Voltar" on
    bool saved;
    const char* error_output;
  } rows[] = {
      {"during Voltar's save", true, 0, true, ""},
      {"during a Voltar whose save fails", true, 1, true, ""},
      {"during Voltar, the medium refusing", true, 2, false, "Tamirel: Disk full.\n"},
      {"after a failed Voltar", false, 1, true, ""},
      {"after a failed Voltar, the medium refusing", false, 2, false, "Tamirel: Disk full.\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EntryWindow w(kTable);
    CloseRequests requests(w.form());
    w.type_99_over_the_first_price();
    refuse_opens(row.refusals);
    const std::size_t boxes_before = row.during_voltar ? 0 : 1;
    testing::internal::CaptureStderr();
    if (row.during_voltar) {
      std::raise(SIGTERM);
      w.form().volta->click();
    } else {
      w.form().volta->click();
      EXPECT_EQ(w.window.modals.messages.size(), boxes_before);
      std::raise(SIGTERM);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.form().isVisible(); }, 5000));
    EXPECT_EQ(program_lines(testing::internal::GetCapturedStderr()), row.error_output);
    EXPECT_EQ(w.window.modals.messages.size(), boxes_before);
    EXPECT_EQ(requests.exit_status(), row.saved ? 0 : 1);
    const std::string saved = TempFolder::read("dados.tmr");
    if (row.saved)
      EXPECT_EQ(saved.substr(0, 45), "1,1,CANETA AZUL,UNIDADE,10.000,ALFA,99.0000\r\n");
    else
      EXPECT_EQ(saved, kTable);
  }
}

// A fatal message ends the process at once, with no close: what the entry
// screen holds is written first.
TEST(ProcessEndSaveDeathTest, AFatalMessageSavesTheEntryScreensTableFirst) {
  // Forked, so that the process that dies holds this window and folder.
  GTEST_FLAG_SET(death_test_style, "fast");
  EntryWindow w(kTable);
  w.type_99_over_the_first_price();
  EXPECT_DEATH(
      {
        ProcessEndSave process_end_save(w.form());
        qFatal("the display went away");
      },
      "the display went away");
  EXPECT_EQ(TempFolder::read("dados.tmr").substr(0, 45),
            "1,1,CANETA AZUL,UNIDADE,10.000,ALFA,99.0000\r\n");
}

// No box can show there: a save that fails says so on standard error, and the
// file is left as it was.
TEST(ProcessEndSaveDeathTest, AFailedSaveAtAFatalMessageSaysSoOnStandardError) {
  GTEST_FLAG_SET(death_test_style, "fast");
  EntryWindow w(kTable);
  w.type_99_over_the_first_price();
  EXPECT_DEATH(
      {
        ProcessEndSave process_end_save(w.form());
        rtl::faults::fail(rtl::faults::Op::Write, 1, ENOSPC);
        qFatal("the display went away");
      },
      "Tamirel: Disk full\\.");
  EXPECT_EQ(TempFolder::read("dados.tmr"), kTable);
}

}  // namespace
