// Every command that writes, with its 1st, 2nd, ... Nth file operation failed
// in turn by each of the errors a broken or full medium gives: after each,
// every file holds either its old or its new bytes, no new file of a save
// stays behind, the error box names the error, and the same command, once the
// fault is gone, succeeds.
#include <gtest/gtest.h>

#include <QString>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "entry_window.h"
#include "main_window.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/faults.h"
#include "platform/vcl/application.h"
#include "platform/vcl/button.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/menu.h"
#include "supplier/ufrmforn.h"
#include "support/fault_guard.h"
#include "window/tbarra.h"

namespace {

using Files = std::map<std::string, std::string>;

Files files_in(const TempFolder& folder) {
  Files files;
  for (const std::string& name : folder.names()) files[name] = TempFolder::read(name);
  return files;
}

// A small diskette of our own, so that a sweep stays short.
void write_small_diskette() {
  TempFolder::write("REGMED.TXT", "UN UNIDADE\r\nCX CAIXA\r\nRM RESMA\r\n");
  TempFolder::write("REGOUT.TXT",
                    "7,1,LAPIS PRETO N 2,UN,40,1\r\n"
                    "8,2,CLIPES 2/0,CX,12,1\r\n"
                    "9,3,PAPEL ALMACO,RM,5,1\r\n");
  TempFolder::write("REGDES.TXT", "7,\"Grafite macio.\"\r\n9,\"Pautado.\"\r\n");
}

// One command, from a window made ready for it; the window lives in the
// scene, so that a retry meets what the failure left.
class Scene {
 public:
  virtual ~Scene() = default;
  virtual void run() = 0;
  // The command again after a failure, as a user would give it again.
  virtual void retry() { run(); }
  virtual ScriptedModals& modals() = 0;
  virtual const TempFolder& folder() const = 0;
};

// The creation step registers the supplier: the header is rewritten and
// converted into "cliente.tmr".
class RegistrationScene : public Scene {
 public:
  RegistrationScene() {
    folder_.copy_from(TAMIREL_EXAMPLES);
    vcl::set_application_title(QStringLiteral("Tamirel"));
    modals_.on_dialog = [](QDialog& dialog) {
      auto& form = dynamic_cast<TfrmForn&>(dialog);
      form.edtForn->setText(QStringLiteral("PAPELARIA CENTRAL"));
      form.edtCNPJ->setText(QStringLiteral("11222333000181"));
      form.btnTestaClick();
      return form.result();
    };
  }
  void run() override { form_ = std::make_unique<TForm1>(); }
  ScriptedModals& modals() override { return modals_; }
  const TempFolder& folder() const override { return folder_; }

 private:
  TempFolder folder_;
  ScriptedModals modals_;
  std::unique_ptr<TForm1> form_;
};

// A window on the small diskette, its header read, nothing converted yet.
class DisketteScene : public Scene {
 public:
  DisketteScene() {
    write_small_diskette();
    window_.form->set_progress_window(&barra_);
  }
  ScriptedModals& modals() override { return window_.modals; }
  const TempFolder& folder() const override { return window_.folder(); }

 protected:
  TForm1& form() { return *window_.form; }
  MainWindow window_;
  Tbarra barra_;
};

class RestartScene : public DisketteScene {
 public:
  void run() override {
    window_.modals.answers = {vcl::mrOk};
    form().Recomear1->click();
  }
};

// The listing converts the delivered files first; its "Output Options" is
// cancelled, since what is swept is the conversion.
class ReportScene : public DisketteScene {
 public:
  void run() override { form().Listagem1->click(); }
};

// The final proposal on a converted diskette with two prices typed: its
// question is answered OK (the first issue's, then the reissue's), and its
// "Output Options" cancelled, once "regin.txt" is written.
class ProposalScene : public DisketteScene {
 public:
  ProposalScene() {
    form().cria_tab_produtos();
    TempFolder::write("dados.tmr",
                      "7,1,LAPIS PRETO N 2,UNIDADE,40.000,ALFA,0.3500\r\n"
                      "8,1,CLIPES 2/0,CAIXA,12.000,,0.0000\r\n"
                      "9,1,PAPEL ALMACO,RESMA,5.000,BETA,21.9000\r\n");
  }
  void run() override {
    window_.modals.answers = {vcl::mrOk};
    form().Propostafinal1->click();
  }
};

const std::string kTable =
    "1,1,CANETA AZUL,UNIDADE,10.000,ALFA,12.5000\r\n"
    "2,1,LAPIS PRETO,CAIXA,3.000,BETA,1.2500\r\n";

// "Voltar" after a price was typed on the entry screen.
class VoltarScene : public Scene {
 public:
  VoltarScene() { type_a_price(); }
  void run() override { entry_.form().volta->click(); }
  void retry() override {
    type_a_price();
    run();
  }
  ScriptedModals& modals() override { return entry_.window.modals; }
  const TempFolder& folder() const override { return entry_.window.folder(); }

 private:
  void type_a_price() { entry_.type_99_over_the_first_price(); }
  EntryWindow entry_{kTable};
};

struct SweptCommand {
  const char* name;
  std::function<std::unique_ptr<Scene>()> make;
};

const SweptCommand kCommands[] = {
    {"registration_and_header_conversion", [] { return std::make_unique<RegistrationScene>(); }},
    {"restart", [] { return std::make_unique<RestartScene>(); }},
    {"conversion_before_a_report", [] { return std::make_unique<ReportScene>(); }},
    {"voltar", [] { return std::make_unique<VoltarScene>(); }},
    {"final_proposal", [] { return std::make_unique<ProposalScene>(); }},
};

const int kErrors[] = {ENOSPC, EIO, EROFS, EACCES};

// The error box's text for this errno: the input/output error's message, or
// the whole-file reader's, which names the file and the system's reason.
bool names_the_error(const QString& text, int err) {
  const QString io = vcl::error_box_text(
      QString::fromStdString(rtl::io_error_message(rtl::io_code_from_errno(err))));
  const QString reason = QStringLiteral("\". ") + QString::fromUtf8(std::strerror(err)) + '.';
  return text == io ||
         (text.startsWith(QStringLiteral("Cannot open file \"")) && text.endsWith(reason));
}

// The names whose bytes differ between the two, or that only one holds.
std::string differences(const Files& a, const Files& b) {
  std::string names;
  for (const auto& [name, bytes] : a)
    if (!b.count(name) || b.at(name) != bytes) names += name + " ";
  for (const auto& [name, bytes] : b)
    if (!a.count(name)) names += name + " ";
  return names;
}

std::vector<vcl::MessageRequest> boxes_since(const ScriptedModals& modals, std::size_t first) {
  return {modals.messages.begin() + static_cast<std::ptrdiff_t>(first), modals.messages.end()};
}

int error_boxes(const std::vector<vcl::MessageRequest>& boxes) {
  int count = 0;
  for (const auto& box : boxes) count += box.icon == vcl::MessageIcon::Error;
  return count;
}

class FaultSweep : public ::testing::TestWithParam<SweptCommand> {
 protected:
  FaultGuard fault_guard;
};

TEST_P(FaultSweep, EveryFailedOperationLosesNothingAndSaysSo) {
  Files old_files, new_files;
  {
    auto scene = GetParam().make();
    old_files = files_in(scene->folder());
    scene->run();
    ASSERT_EQ(error_boxes(scene->modals().messages), 0) << "the command fails without a fault";
    new_files = files_in(scene->folder());
  }
  ASSERT_NE(old_files, new_files) << "the command writes nothing";

  int injected = 0;
  for (int err : kErrors) {
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE("operation " + std::to_string(nth) + " failed with " + std::strerror(err));
      auto scene = GetParam().make();
      const std::size_t before = scene->modals().messages.size();
      rtl::faults::fail_any(nth, err);
      scene->run();
      const bool struck = rtl::faults::struck();
      rtl::faults::clear();
      if (!struck) break;
      ++injected;

      const Files after = files_in(scene->folder());
      for (const auto& [name, bytes] : after) {
        const auto old_file = old_files.find(name);
        const auto new_file = new_files.find(name);
        const bool known = (old_file != old_files.end() && old_file->second == bytes) ||
                           (new_file != new_files.end() && new_file->second == bytes);
        EXPECT_TRUE(known) << name << " holds neither its old nor its new bytes";
      }
      for (const auto& [name, bytes] : old_files) {
        if (new_files.count(name)) {
          EXPECT_TRUE(after.count(name)) << name << " is gone";
        }
      }

      const auto boxes = boxes_since(scene->modals(), before);
      ASSERT_EQ(error_boxes(boxes), 1);
      for (const auto& box : boxes) {
        EXPECT_NE(box.icon, vcl::MessageIcon::Information) << box.text.toStdString();
        if (box.icon == vcl::MessageIcon::Error) {
          EXPECT_EQ(box.caption, QStringLiteral("Tamirel"));
          EXPECT_TRUE(names_the_error(box.text, err)) << box.text.toStdString();
        }
      }

      const std::size_t before_retry = scene->modals().messages.size();
      scene->retry();
      EXPECT_EQ(error_boxes(boxes_since(scene->modals(), before_retry)), 0);
      EXPECT_EQ(differences(files_in(scene->folder()), new_files), "");
    }
  }
  EXPECT_GT(injected, 0);
  std::printf("%s: %d faults injected\n", GetParam().name, injected);
}

INSTANTIATE_TEST_SUITE_P(Commands, FaultSweep, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
