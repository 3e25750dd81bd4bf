// The status window while the preview's pages are saved as PDF or printed, and
// while a run's pages go to the printer: the page on its way, Cancel, and the
// files left behind.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "dialog_script.h"
#include "numbered_pages.h"
#include "pdf_words.h"
#include "platform/report/preview_dialog.h"
#include "platform/report/report_system.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/faults.h"
#include "platform/vcl/application.h"
#include "support/fault_guard.h"
#include "support/temp_folder.h"
#include "test_printers.h"

namespace {

using report::PreviewDialog;
using rtl::faults::Op;

DialogScript::Answer save_as(const QString& path) {
  return [path](QDialog& dialog) {
    dynamic_cast<QFileDialog&>(dialog).selectFile(path);
    return int(QDialog::Accepted);
  };
}

DialogScript::Answer print_all_to(const QString& path) {
  return [path](QDialog& dialog) {
    dynamic_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(path);
    return int(QDialog::Accepted);
  };
}

void press_cancel_in_status() {
  QWidget* status = status_window();
  ASSERT_NE(status, nullptr) << "no status window while the pages are written";
  QTest::mouseClick(child<QPushButton>(*status, "statusCancel"), Qt::LeftButton);
}

// Presses the status window's Cancel just before the nth write to the file,
// after what the user did first, and tells that it came.
class CancelAtWrite {
 public:
  explicit CancelAtWrite(
      int nth, std::function<void()> first = [] {}) {
    rtl::faults::before(Op::Write, nth, [this, first] {
      first();
      pressed = true;
      press_cancel_in_status();
    });
  }
  bool pressed = false;

 private:
  FaultGuard guard_;
};

// The texts the status label showed, each time it was painted.
class PaintedTexts : public QObject {
 public:
  PaintedTexts() { QCoreApplication::instance()->installEventFilter(this); }
  ~PaintedTexts() override { QCoreApplication::instance()->removeEventFilter(this); }
  std::vector<QString> texts;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->objectName() == QStringLiteral("statusText")) {
      const QString text = static_cast<QLabel*>(watched)->text();
      if (texts.empty() || texts.back() != text) texts.push_back(text);
    }
    return false;
  }
};

class PreviewOutput : public ::testing::Test {
 protected:
  PreviewOutput() { TempFolder::write("listagem.pdf", "an older file"); }

  QString file(const char* name) const {
    return QString::fromStdString((folder.path() / name).string());
  }
  void press(const char* button) { child<QAbstractButton>(preview, button)->click(); }

  TempFolder folder;
  ScriptedModals modals;
  DialogScript script{modals};
  PreviewDialog preview{listing_pages(60), 100, true};
};

// Cancel ends the save at once and silently: no file, no new file beside it,
// the earlier file whole. Meanwhile the preview takes no input, so no second
// save can start.
TEST_F(PreviewOutput, CancelWhileSavingLeavesTheEarlierFileAndNoOther) {
  script.then(QStringLiteral("savePdfDialog"), save_as(file("listagem.pdf")));
  CancelAtWrite cancel(
      200, [&] { QTest::mouseClick(child<QAbstractButton>(preview, "savePdf"), Qt::LeftButton); });
  press("savePdf");
  EXPECT_TRUE(cancel.pressed);
  EXPECT_EQ(script.shown, std::vector<QString>{QStringLiteral("savePdfDialog")});
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_EQ(status_window(), nullptr);
  EXPECT_EQ(TempFolder::read("listagem.pdf"), "an older file");
  EXPECT_EQ(folder.names(), std::set<std::string>{"listagem.pdf"});
}

TEST_F(PreviewOutput, CancelWhilePrintingToAFileWritesNoFile) {
  NoPrinters none;
  script.then(QStringLiteral("printDialog"), print_all_to(file("impresso.pdf")));
  CancelAtWrite cancel(200);
  press("printReport");
  EXPECT_TRUE(cancel.pressed);
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_EQ(status_window(), nullptr);
  EXPECT_EQ(folder.names(), std::set<std::string>{"listagem.pdf"});
}

// Events pass at every page here, so each page's number is painted.
TEST_F(PreviewOutput, StatusShowsEachPageAsItIsWritten) {
  std::int64_t now = 0;
  preview.set_status({true, QStringLiteral("Report Status"), QStringLiteral("Writing page %p"),
                      [&] { return now += 40; }});
  PaintedTexts painted;
  script.then(QStringLiteral("savePdfDialog"), save_as(file("listagem.pdf")));
  press("savePdf");
  std::vector<QString> expected;
  for (int page = 1; page <= 60; ++page)
    expected.push_back(QStringLiteral("Writing page %1").arg(page));
  EXPECT_EQ(painted.texts, expected);
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_EQ(read_pdf_text(file("listagem.pdf")).words.size(), 60u * (1 + 39 * 4));
}

struct WriteFault {
  const char* name;
  Op op;
  int nth;
};

class FailedSaveFromPreview : public PreviewOutput,
                              public ::testing::WithParamInterface<WriteFault> {};

// A medium that fills up while the pages are written: the error box, the
// earlier file whole, nothing else left.
TEST_P(FailedSaveFromPreview, ShowsTheErrorAndKeepsTheEarlierFile) {
  FaultGuard guard;
  rtl::faults::fail(GetParam().op, GetParam().nth, ENOSPC);
  script.then(QStringLiteral("savePdfDialog"), save_as(file("listagem.pdf")));
  press("savePdf");
  EXPECT_TRUE(rtl::faults::struck());
  ASSERT_EQ(modals.messages.size(), 1u);
  EXPECT_EQ(modals.messages[0].icon, vcl::MessageIcon::Error);
  EXPECT_EQ(modals.messages[0].text, QStringLiteral("Disk full."));
  EXPECT_EQ(status_window(), nullptr);
  EXPECT_EQ(TempFolder::read("listagem.pdf"), "an older file");
  EXPECT_EQ(folder.names(), std::set<std::string>{"listagem.pdf"});
}

INSTANTIATE_TEST_SUITE_P(Faults, FailedSaveFromPreview,
                         ::testing::Values(WriteFault{"WriteOfAnEarlyPage", Op::Write, 50},
                                           WriteFault{"WriteOfALatePage", Op::Write, 2000},
                                           WriteFault{"FlushToTheMedium", Op::Flush, 1},
                                           WriteFault{"SyncAtTheEnd", Op::Sync, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A run straight to the printer shows the status window while the pages are
// sent; its Cancel ends the command silently and sends nothing.
TEST(RunToPrinter, CancelWhileSendingThePagesSendsNothing) {
  TempFolder folder;
  const QString file = QString::fromStdString((folder.path() / "impresso.pdf").string());
  FilePrinter printer(file);
  ScriptedModals modals;
  DialogScript script(modals);
  report::ReportSystem system;
  system.DefaultDest = report::rdPrinter;
  system.OnPrint = [](report::Report& sender) {
    for (int page = 1; page <= 60; ++page) {
      if (page > 1) sender.StartNewPage();
      for (int line = 0; line < 40; ++line) {
        sender.SetPrintPosition(1, 2 + line * 0.6);
        sender.PrintText(QStringLiteral("linha %1 da folha %2").arg(line).arg(page));
      }
    }
  };
  script.then(QStringLiteral("outputOptions"), [](QDialog& dialog) {
    child<QRadioButton>(dialog, "destPrinter")->setChecked(true);
    return int(QDialog::Accepted);
  });
  CancelAtWrite cancel(200);
  bool went_on = false;
  vcl::run_command([&] {
    system.RunReport();
    went_on = true;
  });
  EXPECT_TRUE(cancel.pressed);
  EXPECT_FALSE(went_on);
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_EQ(status_window(), nullptr);
  EXPECT_TRUE(folder.names().empty());
}

}  // namespace
