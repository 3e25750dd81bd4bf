#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <cmath>
#include <functional>
#include <string>

#include "platform/report/render.h"
#include "platform/report/report.h"
#include "platform/report/report_system.h"
#include "platform/rtl/errors.h"
#include "print_service/printed_sheets.h"
#include "print_service/private_print_server.h"
#include "report/dialog_script.h"
#include "support/scripted_modals.h"
#include "support/temp_folder.h"

// Reports printed through the engine to a real print server of the test's
// own, read back from what its PostScript queue would send to the paper.
namespace {

using report::Report;

constexpr double kA4ShortCm = 21.0;
constexpr double kA4LongCm = 29.7;
// Two dots of the raster each way, and what ghostscript's own rounding adds.
constexpr double kInkToleranceCm = 0.1;

// Texts in each corner of the sheet, well inside any printer's border, and
// a page number near the foot's right end, as the reports put them.
void corner_marks(Report& report, bool landscape, int pages) {
  const double width = landscape ? kA4LongCm : kA4ShortCm;
  const double height = landscape ? kA4ShortCm : kA4LongCm;
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) report.StartNewPage();
    report.SetFontFace(QStringLiteral("Arial"));
    report.SetFontPoints(12);
    report.SetPrintPosition(1.2, 1.6);
    report.PrintText(QStringLiteral("ESQUERDA"));
    const QString right = QStringLiteral("MARCA");
    report.SetPrintPosition(width - 1.2 - report.MeasureText(right), 1.6);
    report.PrintText(right);
    report.SetPrintPosition(1.2, height - 1.2);
    report.PrintText(QStringLiteral("RODAPE"));
    const QString number = QStringLiteral("PAGINA %1").arg(page);
    report.SetPrintPosition(width - 1.2 - report.MeasureText(number), height - 1.2);
    report.PrintText(number);
  }
}

bool near(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }

bool same_box(const QRectF& a, const QRectF& b) {
  return near(a.left(), b.left(), kInkToleranceCm) && near(a.top(), b.top(), kInkToleranceCm) &&
         near(a.right(), b.right(), kInkToleranceCm) &&
         near(a.bottom(), b.bottom(), kInkToleranceCm);
}

std::string box_text(const QRectF& r) {
  return QStringLiteral("[%1..%2 x %3..%4 cm]")
      .arg(r.left(), 0, 'f', 2)
      .arg(r.right(), 0, 'f', 2)
      .arg(r.top(), 0, 'f', 2)
      .arg(r.bottom(), 0, 'f', 2)
      .toStdString();
}

// The printed sheet holds the page whole and unmoved: on A4, the ink read
// upright (a landscape page may be turned across a portrait sheet, either way)
// is where the saved PDF of the same page has it.
void expect_sheet_holds_page(const PrintedSheet& printed, const PrintedSheet& page, int number) {
  SCOPED_TRACE("sheet " + std::to_string(number));
  const QSizeF sheet = printed.size_cm;
  EXPECT_TRUE((near(sheet.width(), kA4ShortCm, 0.1) && near(sheet.height(), kA4LongCm, 0.1)) ||
              (near(sheet.width(), kA4LongCm, 0.1) && near(sheet.height(), kA4ShortCm, 0.1)))
      << "not A4: " << sheet.width() << " x " << sheet.height() << " cm";
  ASSERT_FALSE(page.ink_cm.isNull());
  ASSERT_FALSE(printed.ink_cm.isNull()) << "a blank sheet";
  const bool same_way =
      (sheet.width() < sheet.height()) == (page.size_cm.width() < page.size_cm.height());
  const bool holds = same_way ? same_box(printed.ink_cm, page.ink_cm)
                              : same_box(printed.ink_top_at_left_edge(), page.ink_cm) ||
                                    same_box(printed.ink_top_at_right_edge(), page.ink_cm);
  EXPECT_TRUE(holds) << "page ink " << box_text(page.ink_cm) << " on a "
                     << (same_way ? "sheet the same way" : "turned sheet") << ", printed ink "
                     << box_text(printed.ink_cm)
                     << " (turned: " << box_text(printed.ink_top_at_left_edge()) << " or "
                     << box_text(printed.ink_top_at_right_edge()) << ")";
}

// One server for the whole program: the print clients in this process read
// its address once, at their first use.
class PrintServerEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { server = new PrivatePrintServer; }
  void TearDown() override {
    delete server;
    server = nullptr;
  }
  static PrivatePrintServer* server;
};

PrivatePrintServer* PrintServerEnvironment::server = nullptr;
const auto* const print_server_environment =
    ::testing::AddGlobalTestEnvironment(new PrintServerEnvironment);

class PrintService : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!server->installed())
      GTEST_SKIP() << "\n*** cupsd is not installed: the reports were NOT printed to a real print"
                      " server.\n*** scripts/install-deps.sh installs it (cups).";
    // A test may have stopped the server; each starts on a running one, with a
    // queue of its own.
    ASSERT_EQ(server->start().toStdString(), "");
    queue = QStringLiteral("Laser%1").arg(++queues_made);
    ASSERT_EQ(server->add_queue(queue).toStdString(), "");
    ASSERT_EQ(server->jobs_of(queue).toStdString(), "");
  }

  // The engine's run with the printer preselected and "Output Options"
  // answered OK on the printer it offers, which must be the queue; `meanwhile`
  // runs while the dialog is open.
  void print_through_output_options(
      report::PageOrientation orientation, const std::function<void(Report&)>& draw,
      const std::function<void()>& meanwhile = [] {}) {
    report::ReportSystem system;
    system.DefaultDest = report::rdPrinter;
    system.SystemPrinter.Orientation = orientation;
    system.SystemPrinter.Title = QStringLiteral("Proposta");
    system.OnPrint = draw;
    script.then(QStringLiteral("outputOptions"), [&](QDialog& dialog) {
      EXPECT_TRUE(child<QRadioButton>(dialog, "destPrinter")->isChecked());
      EXPECT_EQ(child<QLabel>(dialog, "printerName")->text(), queue);
      meanwhile();
      return int(QDialog::Accepted);
    });
    system.RunReport();
    EXPECT_TRUE(script.finished());
  }

  // The printed sheets against the saved PDF of the same report.
  void expect_printed_whole(report::PageOrientation orientation,
                            const std::function<void(Report&)>& draw) {
    ASSERT_TRUE(server->wait_until_printed(queue)) << server->jobs_of(queue).toStdString();
    report::Document document;
    document.orientation = orientation;
    Report recording(document, [](int) {});
    draw(recording);
    report::save_pdf(QStringLiteral("saved.pdf"), document, {0, 1});
    QString error;
    const std::vector<PrintedSheet> pages = printed_sheets(QStringLiteral("saved.pdf"), &error);
    ASSERT_EQ(pages.size(), 2u) << error.toStdString();
    const std::vector<PrintedSheet> printed = printed_sheets(server->output_of(queue), &error);
    ASSERT_EQ(printed.size(), pages.size()) << error.toStdString();
    for (std::size_t i = 0; i < pages.size(); ++i)
      expect_sheet_holds_page(printed[i], pages[i], static_cast<int>(i) + 1);
  }

  static inline PrivatePrintServer*& server = PrintServerEnvironment::server;
  static int queues_made;
  QString queue;
  TempFolder folder;
  ScriptedModals modals;
  DialogScript script{modals};
};

int PrintService::queues_made = 0;

struct Sheet {
  const char* name;
  report::PageOrientation orientation;
};

class PrintedReport : public PrintService, public ::testing::WithParamInterface<Sheet> {};

// A real printer has a border it cannot print on; the report still comes out
// on A4 the way its run asks, every text where it was put.
TEST_P(PrintedReport, ComesOutWholeInItsOrientation) {
  const report::PageOrientation orientation = GetParam().orientation;
  const auto draw = [orientation](Report& r) {
    corner_marks(r, orientation == report::poLandScape, 2);
  };
  print_through_output_options(orientation, draw);
  EXPECT_TRUE(modals.messages.empty());
  expect_printed_whole(orientation, draw);
}

// The preview's "Print..." starts from the same setup of the printer.
TEST_P(PrintedReport, ComesOutWholeFromThePreview) {
  const report::PageOrientation orientation = GetParam().orientation;
  const auto draw = [orientation](Report& r) {
    corner_marks(r, orientation == report::poLandScape, 2);
  };
  report::ReportSystem system;
  system.DefaultDest = report::rdPreview;
  system.SystemPrinter.Orientation = orientation;
  system.OnPrint = draw;
  script.then(QStringLiteral("outputOptions"), [](QDialog&) { return int(QDialog::Accepted); });
  script.then(QStringLiteral("reportPreview"), [](QDialog& preview) {
    child<QPushButton>(preview, "printReport")->click();
    return int(QDialog::Accepted);
  });
  script.then(QStringLiteral("printDialog"), [](QDialog&) { return int(QDialog::Accepted); });
  system.RunReport();
  EXPECT_TRUE(script.finished());
  EXPECT_TRUE(modals.messages.empty());
  expect_printed_whole(orientation, draw);
}

INSTANTIATE_TEST_SUITE_P(Orientations, PrintedReport,
                         ::testing::Values(Sheet{"Landscape", report::poLandScape},
                                           Sheet{"Portrait", report::poPortrait}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Refusal {
  const char* name;
  // What happens to the print service while "Output Options" is open.
  std::function<void(PrivatePrintServer&, const QString& queue)> meanwhile;
  const char* reason;
};

class RefusedJob : public PrintService, public ::testing::WithParamInterface<Refusal> {};

// A job that does not reach its queue is no printed report: the run ends in
// the error box with what the print service said, and no job waits anywhere.
TEST_P(RefusedJob, EndsTheRunSayingTheReportWasNotPrinted) {
  const Refusal& refusal = GetParam();
  QString message;
  try {
    print_through_output_options(
        report::poLandScape, [](Report& r) { corner_marks(r, true, 2); },
        [&] { refusal.meanwhile(*server, queue); });
    ADD_FAILURE() << "reported as printed";
  } catch (const rtl::Exception& error) {
    message = QString::fromLatin1(error.what());
  }
  EXPECT_TRUE(message.startsWith(QStringLiteral("The report was not printed on %1. ").arg(queue)))
      << message.toStdString();
  EXPECT_TRUE(message.contains(QLatin1String(refusal.reason))) << message.toStdString();
  ASSERT_EQ(server->start().toStdString(), "");
  EXPECT_EQ(server->jobs_of(queue).toStdString(), "");
  EXPECT_FALSE(QFile::exists(server->output_of(queue)));
}

INSTANTIATE_TEST_SUITE_P(
    Roads, RefusedJob,
    ::testing::Values(
        Refusal{"ServerStopped", [](PrivatePrintServer& s, const QString&) { s.stop(); },
                "The print service does not answer."},
        Refusal{"QueueDisabled",
                [](PrivatePrintServer& s, const QString& queue) {
                  EXPECT_EQ(s.command(QStringLiteral("cupsdisable"), {queue}).toStdString(), "");
                },
                "The printer is stopped."},
        Refusal{"QueueRejecting",
                [](PrivatePrintServer& s, const QString& queue) {
                  EXPECT_EQ(s.command(QStringLiteral("cupsreject"), {queue}).toStdString(), "");
                },
                "not accepting jobs"},
        Refusal{
            "PrinterRemoved",
            [](PrivatePrintServer& s, const QString& queue) {
              EXPECT_EQ(
                  s.command(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue}).toStdString(),
                  "");
            },
            "does not exist"}),
    [](const auto& info) { return std::string(info.param.name); });

// From the preview the box shows over it, and the preview goes on.
TEST_F(PrintService, APrintFromThePreviewToAStoppedServerShowsTheErrorBox) {
  report::ReportSystem system;
  system.DefaultDest = report::rdPreview;
  system.OnPrint = [](Report& r) { corner_marks(r, false, 1); };
  script.then(QStringLiteral("outputOptions"), [](QDialog&) { return int(QDialog::Accepted); });
  script.then(QStringLiteral("reportPreview"), [](QDialog& preview) {
    child<QPushButton>(preview, "printReport")->click();
    return int(QDialog::Accepted);
  });
  script.then(QStringLiteral("printDialog"), [](QDialog&) {
    server->stop();
    return int(QDialog::Accepted);
  });
  system.RunReport();
  EXPECT_TRUE(script.finished());
  ASSERT_EQ(modals.messages.size(), 1u);
  EXPECT_EQ(modals.messages[0].icon, vcl::MessageIcon::Error);
  EXPECT_EQ(modals.messages[0].text,
            QStringLiteral("The report was not printed on %1. The print service does not answer.")
                .arg(queue));
}

}  // namespace
