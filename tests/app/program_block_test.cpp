/*
 * Runs the whole program through tamirel_program() on a copy of the sample diskette and checks its
 * exit code, boxes, windows and the files it leaves. The call returns only when the program has
 * ended, so what happens meanwhile is seen by a LoopWatch that has to be built before it: its
 * timers fire inside the program's own message loop, record the screen and close the main window.
 * ScriptedModals keeps the boxes and counts the dialogs. Runs refused at start-up must end without
 * that loop.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "app/application_error.h"
#include "app/startup_boxes.h"
#include "app/tamirel.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/faults.h"
#include "platform/vcl/application.h"
#include "support/fault_guard.h"
#include "support/scripted_modals.h"
#include "support/temp_folder.h"
#include "window/form1.h"
#include "window/tbarra.h"

namespace {

namespace fs = std::filesystem;

// Windows-1252 bytes, as on the diskette. Supplier and number are filled in, so the start-up goes
// on to the main window instead of asking for them.
const char* const kRegisteredHeader =
    "\"S\xe3o Joaquim do Arapira\xed\",0042,\"PAPELARIA MODELO LTDA\",\"PREFEITURA\","
    "\"0018725\",\"PREG\xc3O PRESENCIAL\",\"12345678000195\"\r\n";

// topLevelWidgets() lists hidden windows too, so a progress window that exists but is not shown is
// still found; null means that there is none of the type.
template <typename T>
T* top_level() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<T*>(widget)) return found;
  return nullptr;
}

// Watches the message loop: on its first turn it records what is on screen and
// then closes the main window, as "&Sair" would. A loop that does not end is
// stopped by the watchdog, so a fault fails the test instead of hanging it.
class LoopWatch {
 public:
  explicit LoopWatch(std::function<void(TForm1&, Tbarra&)> before_close = {})
      : before_close_(std::move(before_close)) {
    first_turn_.setSingleShot(true);
    QObject::connect(&first_turn_, &QTimer::timeout, [this] { on_first_turn(); });
    // A zero interval fires as soon as an event loop turns; until then the timer waits, so it can
    // be started before the program is.
    first_turn_.start(0);
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, [this] {
      timed_out = true;
      // hide() sends no close event, so a window that refuses to close cannot hold this up.
      for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
      QCoreApplication::exit();
    });
    watchdog_.start(10000);
  }

  bool loop_ran = false;
  bool main_window_shown = false;
  bool progress_window_hidden = false;
  std::set<std::string> files_on_screen;
  bool timed_out = false;

 private:
  void on_first_turn() {
    loop_ran = true;
    TForm1* main = top_level<TForm1>();
    Tbarra* progress = top_level<Tbarra>();
    main_window_shown = main && main->isVisible();
    progress_window_hidden = progress && !progress->isVisible();
    for (const auto& entry : fs::directory_iterator("."))
      files_on_screen.insert(entry.path().filename().string());
    // With no main window there is nothing to close, and ending the loop is left to the watchdog.
    if (!main) return;
    if (before_close_ && progress) before_close_(*main, *progress);
    main->close();
  }

  std::function<void(TForm1&, Tbarra&)> before_close_;
  QTimer first_turn_;
  QTimer watchdog_;
};

class ProgramBlock : public ::testing::Test {
 protected:
  ProgramBlock() {
    // The title outlives a program run within this process; without the reset, a refusal after a
    // normal run would find "Tamirel" and fail its check for an empty title.
    vcl::set_application_title(QString());
    folder.copy_from(TAMIREL_EXAMPLES);
  }
  FaultGuard fault_guard;

  static std::set<std::string> delivered() {
    return {"REGOUT.TXT", "REGCAB.TXT", "REGMED.TXT", "REGDES.TXT", "LEIAME.TXT"};
  }
  static std::set<std::string> delivered_but(const char* missing) {
    auto names = delivered();
    if (missing) names.erase(missing);
    return names;
  }

  TempFolder folder;
  ScriptedModals modals;
};

Box application_error_box() {
  return Box{QStringLiteral("Application Error"),
             application_error_text(QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                                    rtl::EInOutError(103)),
             vcl::MessageIcon::Error};
}

struct RefusalCase {
  const char* name;
  const char* missing;             // a delivered file taken away, or nullptr
  std::optional<int> probe_errno;  // the medium refuses the probe with this
  std::vector<Box> boxes;
  int exit_code;
};

class Refusal : public ProgramBlock, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, EndsWithoutAWindow) {
  const RefusalCase& c = GetParam();
  if (c.missing) fs::remove(c.missing);
  if (c.probe_errno) rtl::faults::fail(rtl::faults::Op::Open, 1, *c.probe_errno);
  LoopWatch watch;

  EXPECT_EQ(tamirel_program(), c.exit_code);
  EXPECT_EQ(boxes_of(modals.messages), c.boxes);
  EXPECT_EQ(modals.dialogs_run, 0);
  EXPECT_FALSE(watch.loop_ran);
  EXPECT_TRUE(vcl::application_title().isEmpty());
  EXPECT_EQ(folder.names(), delivered_but(c.missing));
}

// Conditions that the start-up explains in its own boxes end with 0. EACCES leaves it as error
// 103, which is shown in the application error box and ends with 1; a missing file's box still
// comes first.
INSTANTIATE_TEST_SUITE_P(
    StartUp, Refusal,
    ::testing::Values(
        RefusalCase{"a_file_missing", "REGDES.TXT", std::nullopt, {kMissingFileBox}, 0},
        RefusalCase{"write_protected", nullptr, EROFS, {kWriteProtectedBox}, 0},
        RefusalCase{"a_file_missing_and_write_protected",
                    "REGOUT.TXT",
                    EROFS,
                    {kMissingFileBox, kWriteProtectedBox},
                    0},
        RefusalCase{"files_cannot_be_created", nullptr, EACCES, {application_error_box()}, 1},
        RefusalCase{"a_file_missing_and_files_cannot_be_created",
                    "LEIAME.TXT",
                    EACCES,
                    {kMissingFileBox, application_error_box()},
                    1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramBlock, ANormalRunShowsTheMainWindowUntilItCloses) {
  TempFolder::write("REGCAB.TXT", kRegisteredHeader);
  LoopWatch watch;

  EXPECT_EQ(tamirel_program(), 0);
  EXPECT_FALSE(watch.timed_out);
  EXPECT_TRUE(watch.loop_ran);
  EXPECT_TRUE(watch.main_window_shown);
  EXPECT_TRUE(watch.progress_window_hidden);
  for (const auto& name : delivered()) EXPECT_EQ(watch.files_on_screen.count(name), 1u) << name;
  EXPECT_EQ(watch.files_on_screen.count("tmp.txt"), 0u);
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_EQ(vcl::application_title(), QStringLiteral("Tamirel"));
  // Qt may add its display name to window captions, so the program's title must not be set there.
  EXPECT_NE(QGuiApplication::applicationDisplayName(), QStringLiteral("Tamirel"));
}

TEST_F(ProgramBlock, AProgressWindowLeftOnScreenDoesNotKeepTheProgramRunning) {
  TempFolder::write("REGCAB.TXT", kRegisteredHeader);
  // Qt by default ends its loop when the last visible window closes, which a progress window still
  // showing would prevent; the run must end without the watchdog.
  LoopWatch watch([](TForm1&, Tbarra& barra) { barra.begin("Gravando dados dos produtos..."); });

  EXPECT_EQ(tamirel_program(), 0);
  EXPECT_FALSE(watch.timed_out);
  EXPECT_TRUE(watch.main_window_shown);
}

TEST_F(ProgramBlock, ACancelledSupplierDialogEndsTheProgramWithoutAWindow) {
  // The sample diskette's header names no supplier yet; the script cancels the dialog.
  LoopWatch watch;

  EXPECT_EQ(tamirel_program(), 0);
  EXPECT_FALSE(watch.timed_out);
  EXPECT_EQ(modals.dialogs_run, 1);
  EXPECT_FALSE(watch.main_window_shown);
  EXPECT_TRUE(modals.messages.empty());
  // Cancelling writes nothing: the header is still byte for byte the sample's, and no cliente.tmr
  // appears.
  EXPECT_EQ(TempFolder::read("REGCAB.TXT"),
            TempFolder::read(std::string(TAMIREL_EXAMPLES) + "/REGCAB.TXT"));
  EXPECT_FALSE(fs::exists("cliente.tmr"));
  EXPECT_FALSE(fs::exists("tmp.txt"));
}

}  // namespace
