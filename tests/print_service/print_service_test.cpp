#include "print_service/print_service.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QString>
#include <functional>
#include <string>

#include "platform/report/report.h"
#include "platform/report/report_system.h"
#include "platform/rtl/errors.h"

// Reports printed through the engine to a real print server of the test's
// own, read back from what its PostScript queue would send to the paper.
namespace {

using report::Report;

// The document that the callback draws, recorded as a run records it.
report::Document drawn(report::PageOrientation orientation,
                       const std::function<void(Report&)>& draw) {
  report::Document document;
  document.orientation = orientation;
  Report recording(document, [](int) {});
  draw(recording);
  return document;
}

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
  expect_printed_whole(queue, drawn(orientation, draw));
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
  expect_printed_whole(queue, drawn(orientation, draw));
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
  script.then(QStringLiteral("printDialog"), [this](QDialog&) {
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
