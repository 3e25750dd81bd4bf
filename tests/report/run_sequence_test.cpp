/*
 * Runs whole reports through ReportSystem::RunReport with the dialogs answered by a script, and
 * checks what each dialog showed, where the pages went and how the run ended. A test sets the
 * system's public settings and OnPrint, queues an answer for each dialog it expects with
 * script.then, and then calls RunReport, which goes from Output Options through the callback to
 * the preview or the printer. The answers and the callback run inside that call, so what they
 * capture has to live until it returns. The printers found are those of the printer object the
 * test holds, so it must exist before the run. The engine's clock is the fixture's `now`, which
 * moves only when a test moves it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "dialog_script.h"
#include "pdf_words.h"
#include "platform/report/preview_dialog.h"
#include "platform/report/report_system.h"
#include "platform/rtl/errors.h"
#include "platform/vcl/application.h"
#include "support/temp_folder.h"
#include "test_printers.h"

namespace {

using report::Report;
using report::ReportSystem;

// Chooses a destination in "Output Options" and presses OK.
DialogScript::Answer choose(const char* destination) {
  // Keeps only the pointer, so `destination` has to outlive the script; callers pass string
  // literals. setChecked also works on a disabled button, so a test can force a destination that a
  // user could not click.
  return [destination](QDialog& dialog) {
    child<QRadioButton>(dialog, destination)->setChecked(true);
    return int(QDialog::Accepted);
  };
}

// Three pages with one text each, as a print callback draws them.
void three_pages(Report& report) {
  // StartNewPage comes only between pages, because a run begins with its first page open: two
  // calls make three pages.
  for (int page = 1; page <= 3; ++page) {
    if (page > 1) report.StartNewPage();
    report.SetFontPoints(10);
    report.SetFontFace(QStringLiteral("Arial"));
    report.SetPrintPosition(2, 3);
    report.PrintText(QStringLiteral("folha%1").arg(page));
  }
}

// The order of the members matters. `system` is given the address of main_window and a clock that
// reads `now`, so both are declared before it and destroyed after it; `script` is built on
// `modals` and has to follow it.
class RunReport : public ::testing::Test {
 protected:
  RunReport() : system(&main_window, [this] { return now; }) {
    main_window.setObjectName(QStringLiteral("mainWindow"));
    // Shown because the tests on centring and on input need a window with a real place on the
    // screen that can become active.
    main_window.show();
  }

  QWidget main_window;
  ScriptedModals modals;
  DialogScript script{modals};
  std::int64_t now = 0;  // the engine's clock, in milliseconds, moved by the test
  ReportSystem system;
  int calls = 0;
};

TEST_F(RunReport, StartsWithTheComponentsSettings) {
  EXPECT_EQ(system.TitleSetup, QStringLiteral("Output Options"));
  EXPECT_EQ(system.TitleStatus, QStringLiteral("Report Status"));
  EXPECT_EQ(system.TitlePreview, QStringLiteral("Report Preview"));
  EXPECT_EQ(system.SystemFiler.StatusFormat, QStringLiteral("Generating page %p"));
  EXPECT_EQ(system.SystemPrinter.Title, QStringLiteral("ReportPrinter Report"));
  EXPECT_EQ(system.SystemPrinter.Units, report::unCM);
  // The number of centimetres in an inch, which goes with unCM above.
  EXPECT_DOUBLE_EQ(system.SystemPrinter.UnitsFactor, 2.54);
  EXPECT_DOUBLE_EQ(system.SystemPrinter.ScaleX, 100);
  EXPECT_DOUBLE_EQ(system.SystemPrinter.ScaleY, 100);
  EXPECT_DOUBLE_EQ(system.SystemPreview.ZoomFactor, 100);
  EXPECT_EQ(system.DefaultDest, report::rdPreview);
  EXPECT_TRUE(system.SystemOptions.testFlag(report::soShowStatus));
  EXPECT_TRUE(system.SystemOptions.testFlag(report::soAllowPrintFromPreview));
  EXPECT_TRUE(system.SystemSetups.testFlag(report::ssAllowPreviewSetup));
}

TEST_F(RunReport, CancelInOutputOptionsEndsTheRunSilently) {
  NoPrinters none;
  system.OnPrint = [&](Report&) { ++calls; };
  script.then(QStringLiteral("outputOptions"), [](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Output Options"));
    return int(QDialog::Rejected);
  });
  // RunReport returns normally here, while a cancel in the status window leaves it with EAbort; so
  // this test needs neither run_command nor EXPECT_THROW.
  system.RunReport();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(script.shown, std::vector<QString>{QStringLiteral("outputOptions")});
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_EQ(status_window(), nullptr);
}

// A queue's name is the system's, not ours: markup in it is text.
TEST_F(RunReport, OutputOptionsShowsThePrintersNameAsPlainText) {
  // One queue whose name holds a tag and an entity. Whatever name it is asked for, open gives a
  // printer that writes to a PDF file, so the test needs no real queue.
  class MarkupPrinter final : public InstalledPrinters {
   public:
    QStringList names() const override { return {QStringLiteral("<b>Sala</b>&amp;1")}; }
    std::unique_ptr<QPrinter> open(const QString&) const override {
      return pdf_printer(QStringLiteral("unused.pdf"));
    }
  } printer;
  script.then(QStringLiteral("outputOptions"), [](QDialog& dialog) {
    const auto* name = child<QLabel>(dialog, "printerName");
    EXPECT_EQ(name->text(), QStringLiteral("<b>Sala</b>&amp;1"));
    // The text alone proves little, since QLabel returns it as it was set in any format. With the
    // default format the label would guess that this is rich text and draw "Sala" in bold.
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    return int(QDialog::Rejected);
  });
  system.RunReport();
  EXPECT_EQ(script.shown, std::vector<QString>{QStringLiteral("outputOptions")});
}

TEST_F(RunReport, PreviewShowsTheRecordedPagesMaximisedAtTheZoom) {
  NoPrinters none;
  system.SystemPreview.FormState = report::wsMaximized;
  system.SystemPreview.ZoomFactor = 100;
  system.OnPrint = [&](Report& sender) {
    ++calls;
    // BaseReport gives the callback's own report while the run lasts; at the end of this test it
    // throws again.
    EXPECT_EQ(&system.BaseReport(), &sender);
    QWidget* status = status_window();
    EXPECT_NE(status, nullptr);
    // A plain `if`, so that a missing window counts as a failure but the pages are still drawn and
    // the preview can still be checked.
    if (status) {
      EXPECT_TRUE(status->isVisible());
      EXPECT_EQ(status->windowTitle(), QStringLiteral("Report Status"));
      EXPECT_EQ(child<QLabel>(*status, "statusText")->text(), QStringLiteral("Generating page 1"));
    }
    three_pages(sender);
  };
  script.then(QStringLiteral("outputOptions"), choose("destPreview"));
  script.then(QStringLiteral("reportPreview"), [](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Report Preview"));
    EXPECT_TRUE(dialog.windowState().testFlag(Qt::WindowMaximized));
    auto& preview = dynamic_cast<report::PreviewDialog&>(dialog);
    // Pages count from 0 here, so this is the first one, although the status text above counts
    // from 1.
    EXPECT_EQ(preview.page_on_view(), 0);
    EXPECT_DOUBLE_EQ(preview.zoom(), 100);
    const report::Document& document = preview.document();
    EXPECT_EQ(document.orientation, report::poPortrait);
    EXPECT_EQ(document.pages.size(), 3u);
    // Stops at three even if there are more pages, and an empty page is skipped, so a wrong count
    // fails above without an index running out of range.
    for (std::size_t i = 0; i < document.pages.size() && i < 3; ++i) {
      EXPECT_EQ(document.pages[i].runs.size(), 1u);
      if (!document.pages[i].runs.empty()) {
        EXPECT_EQ(document.pages[i].runs[0].text, QStringLiteral("folha%1").arg(i + 1));
      }
    }
    return int(QDialog::Accepted);
  });
  system.RunReport();
  EXPECT_EQ(calls, 1);
  // An answer left over would mean that an expected dialog never opened.
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(status_window(), nullptr);
  EXPECT_THROW(system.BaseReport(), std::logic_error);
}

// OnPrint is left unset: a run without a callback must still reach the preview.
TEST_F(RunReport, PreviewOpensInAWindowWhenNotMaximised) {
  NoPrinters none;
  system.SystemPreview.ZoomFactor = 75;
  script.then(QStringLiteral("outputOptions"), choose("destPreview"));
  script.then(QStringLiteral("reportPreview"), [](QDialog& dialog) {
    EXPECT_FALSE(dialog.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_DOUBLE_EQ(dynamic_cast<report::PreviewDialog&>(dialog).zoom(), 75);
    EXPECT_EQ(child<QSpinBox>(dialog, "zoom")->value(), 75);
    return int(QDialog::Accepted);
  });
  system.RunReport();
  EXPECT_TRUE(script.finished());
}

// Set up in "Output Options", the preview opens as chosen there; the
// component's own settings stay as they were, for the next run.
TEST_F(RunReport, PreviewOpensAsItsSetupInOutputOptionsSays) {
  NoPrinters none;
  system.SystemPreview = {100, report::wsMaximized};
  script.then(QStringLiteral("outputOptions"), [](QDialog& dialog) {
    auto* zoom = child<QSpinBox>(dialog, "previewZoom");
    auto* maximized = child<QCheckBox>(dialog, "previewMaximized");
    EXPECT_EQ(zoom->value(), 100);
    EXPECT_TRUE(maximized->isChecked());
    // These changes belong to this run only: the preview has to open with 150 and not maximised,
    // while SystemPreview still says 100 and wsMaximized afterwards.
    zoom->setValue(150);
    maximized->setChecked(false);
    return int(QDialog::Accepted);
  });
  script.then(QStringLiteral("reportPreview"), [](QDialog& dialog) {
    EXPECT_FALSE(dialog.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_DOUBLE_EQ(dynamic_cast<report::PreviewDialog&>(dialog).zoom(), 150);
    return int(QDialog::Accepted);
  });
  system.RunReport();
  EXPECT_TRUE(script.finished());
  EXPECT_DOUBLE_EQ(system.SystemPreview.ZoomFactor, 100);
  EXPECT_EQ(system.SystemPreview.FormState, report::wsMaximized);
}

TEST_F(RunReport, StatusOpensCentredOverItsOwner) {
  NoPrinters none;
  main_window.setGeometry(300, 200, 400, 260);  // well inside the screen
  QPoint status_centre;
  // Taken inside the callback, because the status window exists only while the run lasts.
  system.OnPrint = [&](Report&) { status_centre = status_window()->frameGeometry().center(); };
  script.then(QStringLiteral("outputOptions"), choose("destPreview"));
  script.then(QStringLiteral("reportPreview"), [](QDialog&) { return int(QDialog::Accepted); });
  system.RunReport();
  // The distances across and down are added, and together may be at most 8 pixels: 3 across and 5
  // down would still pass.
  EXPECT_LE((status_centre - main_window.frameGeometry().center()).manhattanLength(), 8)
      << "at " << status_centre.x() << ", " << status_centre.y();
}

// Events pass at a drawing operation once 40 ms have gone by since they last did.
TEST_F(RunReport, StatusFollowsThePageBeingGenerated) {
  NoPrinters none;
  QString early, seen;
  system.OnPrint = [&](Report& sender) {
    // Both calls come at time 0, so the report is on page 3 while the label still shows page 1.
    sender.StartNewPage();
    sender.StartNewPage();
    // At 39 ms the next operation must leave the label alone; the one at 40 ms must bring it up to
    // date. The page in between is never shown, as the label takes the page current at that
    // moment.
    now += 39;
    sender.SetFontPoints(10);
    early = child<QLabel>(*status_window(), "statusText")->text();
    now += 1;
    sender.SetFontPoints(10);  // lets the status window through
    seen = child<QLabel>(*status_window(), "statusText")->text();
  };
  script.then(QStringLiteral("outputOptions"), choose("destPreview"));
  script.then(QStringLiteral("reportPreview"), [](QDialog&) { return int(QDialog::Accepted); });
  system.RunReport();
  EXPECT_EQ(early, QStringLiteral("Generating page 1"));
  EXPECT_EQ(seen, QStringLiteral("Generating page 3"));
}

TEST_F(RunReport, WithoutShowStatusThereIsNoStatusWindow) {
  NoPrinters none;
  // Assigning one flag clears all the others, soShowStatus among them.
  system.SystemOptions = report::soAllowPrintFromPreview;
  system.OnPrint = [&](Report& sender) {
    ++calls;
    EXPECT_EQ(status_window(), nullptr);
    three_pages(sender);
  };
  script.then(QStringLiteral("outputOptions"), choose("destPreview"));
  script.then(QStringLiteral("reportPreview"), [](QDialog&) { return int(QDialog::Accepted); });
  system.RunReport();
  EXPECT_EQ(calls, 1);
}

TEST_F(RunReport, PrinterChosenSendsThePagesToThePrinterAndShowsNoPreview) {
  TempFolder folder;
  const QString file = QString::fromStdString((folder.path() / "printer.pdf").string());
  FilePrinter printer(file);
  system.DefaultDest = report::rdPrinter;
  // Chosen here rather than in the dialog; the page widths read from the file below show that it
  // reached the printer.
  system.SystemPrinter.Orientation = report::poLandScape;
  system.OnPrint = [&](Report& sender) {
    ++calls;
    three_pages(sender);
  };
  script.then(QStringLiteral("outputOptions"), [](QDialog& dialog) {
    // Checked without any action of the test, so it comes from DefaultDest.
    EXPECT_TRUE(child<QRadioButton>(dialog, "destPrinter")->isChecked());
    EXPECT_EQ(child<QLabel>(dialog, "printerName")->text(), QStringLiteral("Office printer"));
    child<QSpinBox>(dialog, "copies")->setValue(2);
    child<QCheckBox>(dialog, "collate")->setChecked(true);
    return int(QDialog::Accepted);
  });
  system.RunReport();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(script.shown, std::vector<QString>{QStringLiteral("outputOptions")});

  const PdfText pdf = read_pdf_text(file);
  // Three pages in two copies, which the file holds as real pages.
  ASSERT_EQ(pdf.pages.size(), 6u);
  EXPECT_GT(pdf.pages[0].width(), pdf.pages[0].height());  // landscape
  std::vector<QString> order;
  // Each page holds a single word, so the order of the words is the order of the pages. Two
  // collated sets give 1 2 3 1 2 3; uncollated copies would give 1 1 2 2 3 3.
  for (const PdfWord& word : pdf.words) order.push_back(word.text);
  EXPECT_EQ(order,
            (std::vector<QString>{"folha1", "folha2", "folha3", "folha1", "folha2", "folha3"}));
}

TEST_F(RunReport, PrintingFromThePreviewStartsFromThePrinterOfOutputOptions) {
  TwoPrinters printers(QStringLiteral("unused.pdf"));
  system.OnPrint = three_pages;
  script.then(QStringLiteral("outputOptions"), [](QDialog& dialog) {
    EXPECT_EQ(child<QLabel>(dialog, "printerName")->text(), QStringLiteral("Office printer"));
    child<QSpinBox>(dialog, "copies")->setValue(4);
    child<QCheckBox>(dialog, "collate")->setChecked(true);
    child<QRadioButton>(dialog, "destPreview")->setChecked(true);
    return int(QDialog::Accepted);
  });
  script.then(QStringLiteral("reportPreview"), [&](QDialog& preview) {
    // The print dialog opens from within the preview, so its answer is queued here, just before
    // the click that needs it. The click returns only once that dialog has been answered.
    script.then(QStringLiteral("printDialog"), [](QDialog& dialog) {
      QPrinter* printer = dynamic_cast<QPrintDialog&>(dialog).printer();
      // Four collated copies were set in Output Options, not here: the values have to travel
      // through the run into the preview's own printer.
      EXPECT_EQ(printer->copyCount(), 4);
      EXPECT_TRUE(printer->collateCopies());
      return int(QDialog::Rejected);
    });
    child<QPushButton>(preview, "printReport")->click();
    return int(QDialog::Accepted);
  });
  system.RunReport();
  EXPECT_TRUE(script.finished());
  // The printer is opened twice in this run, both times by the name shown in Output Options;
  // falling back to another queue would show as a different second name.
  EXPECT_EQ(printers.opened, (std::vector<QString>{QStringLiteral("Office printer"),
                                                   QStringLiteral("Office printer")}));
}

// `checked` is the object name of the radio button that should be on when the dialog opens.
struct Preselection {
  const char* name;
  report::ReportDest default_dest;
  bool printer_installed;
  const char* checked;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one RunReport already has.
class OutputOptions : public RunReport, public ::testing::WithParamInterface<Preselection> {};

TEST_P(OutputOptions, PreselectsTheDefaultDestinationThatCanBeChosen) {
  const Preselection& p = GetParam();
  // Held by a pointer outside the `if`, so that whichever kind is chosen stays in force until
  // RunReport has returned.
  std::unique_ptr<InstalledPrinters> installed;
  if (p.printer_installed)
    installed = std::make_unique<FilePrinter>(QStringLiteral("unused.pdf"));
  else
    installed = std::make_unique<NoPrinters>();
  system.DefaultDest = p.default_dest;
  script.then(QStringLiteral("outputOptions"), [&](QDialog& dialog) {
    EXPECT_TRUE(child<QRadioButton>(dialog, p.checked)->isChecked());
    EXPECT_EQ(child<QRadioButton>(dialog, "destPrinter")->isEnabled(), p.printer_installed);
    EXPECT_EQ(child<QPushButton>(dialog, "printerSetup")->isEnabled(), p.printer_installed);
    if (!p.printer_installed) {
      EXPECT_EQ(child<QLabel>(dialog, "printerName")->text(),
                QStringLiteral("No printer is installed"));
    }
    return int(QDialog::Rejected);
  });
  system.RunReport();
  EXPECT_TRUE(script.finished());
}

// The third case is the one where the default cannot be kept: the printer is asked for, none is
// installed, and the preview is checked instead.
INSTANTIATE_TEST_SUITE_P(
    Destinations, OutputOptions,
    ::testing::Values(
        Preselection{"PreviewByDefault", report::rdPreview, true, "destPreview"},
        Preselection{"PrinterByDefault", report::rdPrinter, true, "destPrinter"},
        Preselection{"PrinterByDefaultButNoneInstalled", report::rdPrinter, false, "destPreview"},
        Preselection{"PreviewWithNoPrinter", report::rdPreview, false, "destPreview"}),
    [](const auto& info) { return std::string(info.param.name); });

// Even a printer destination forced on (by a script) cannot print with no
// printer installed: the preview is shown instead.
TEST_F(RunReport, NoPrinterInstalledStillPreviews) {
  NoPrinters none;
  system.DefaultDest = report::rdPrinter;
  system.OnPrint = three_pages;
  script.then(QStringLiteral("outputOptions"), choose("destPrinter"));
  script.then(QStringLiteral("reportPreview"), [](QDialog&) { return int(QDialog::Accepted); });
  system.RunReport();
  EXPECT_TRUE(script.finished());
}

// Pairs a flag of SystemSetups with the object name of a widget that depends on it.
struct SetupOffer {
  const char* name;
  report::SystemSetup setup;
  const char* widget;
};

class OfferedSetups : public RunReport, public ::testing::WithParamInterface<SetupOffer> {};

TEST_P(OfferedSetups, AWidgetIsOfferedOnlyWithItsSetup) {
  FilePrinter printer(QStringLiteral("unused.pdf"));
  // One system goes through both rounds, first with the flag and then without it. The other flags
  // are left as they are, so a difference between the rounds comes from this flag alone.
  for (bool offered : {true, false}) {
    system.SystemSetups.setFlag(GetParam().setup, offered);
    script.then(QStringLiteral("outputOptions"), [&](QDialog& dialog) {
      // isVisible is true only when the windows around a widget are shown too, so without this the
      // round with the flag would fail.
      dialog.show();
      QWidget* widget = child<QWidget>(dialog, GetParam().widget);
      // A widget counts as offered only if it is both visible and enabled, so the dialog may
      // either hide it or grey it out.
      EXPECT_EQ(widget->isVisible() && widget->isEnabled(), offered);
      return int(QDialog::Rejected);
    });
    system.RunReport();
  }
  EXPECT_TRUE(script.finished());
}

// ssAllowPreviewSetup governs two widgets and so appears twice, once for each.
INSTANTIATE_TEST_SUITE_P(
    Setups, OfferedSetups,
    ::testing::Values(SetupOffer{"Copies", report::ssAllowCopies, "copies"},
                      SetupOffer{"Collation", report::ssAllowCollate, "collate"},
                      SetupOffer{"Duplex", report::ssAllowDuplex, "duplex"},
                      SetupOffer{"PreviewDestination", report::ssAllowDestPreview, "destPreview"},
                      SetupOffer{"PrinterDestination", report::ssAllowDestPrinter, "destPrinter"},
                      SetupOffer{"PrinterSetup", report::ssAllowPrinterSetup, "printerSetup"},
                      SetupOffer{"PreviewZoom", report::ssAllowPreviewSetup, "previewZoom"},
                      SetupOffer{"PreviewWindow", report::ssAllowPreviewSetup, "previewMaximized"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunReport, PrinterSetupRunsThePrintDialogAndShowsWhatItSet) {
  FilePrinter printer(QStringLiteral("unused.pdf"));
  script.then(QStringLiteral("outputOptions"), [&](QDialog& dialog) {
    // Set before the setup dialog opens, to show that the value goes from this dialog to the
    // printer: its answer must find 2 copies there.
    child<QSpinBox>(dialog, "copies")->setValue(2);
    script.then(QStringLiteral("printerSetupDialog"), [](QDialog& setup) {
      auto& print_dialog = dynamic_cast<QPrintDialog&>(setup);
      EXPECT_EQ(print_dialog.printer()->copyCount(), 2);
      print_dialog.printer()->setCopyCount(3);
      print_dialog.printer()->setCollateCopies(true);
      return int(QDialog::Accepted);
    });
    // The click runs the setup dialog to its end, so the values read next are those brought back
    // from the printer: 3 copies in place of 2, and collation on.
    child<QPushButton>(dialog, "printerSetup")->click();
    EXPECT_EQ(child<QSpinBox>(dialog, "copies")->value(), 3);
    EXPECT_TRUE(child<QCheckBox>(dialog, "collate")->isChecked());
    return int(QDialog::Rejected);
  });
  system.RunReport();
  EXPECT_TRUE(script.finished());
}

// `cancel` is a plain function pointer, so the lambdas given for it cannot capture anything; they
// get the status window as their argument.
struct CancelWay {
  const char* name;
  void (*cancel)(QWidget& status);
};

class CancelInStatus : public RunReport, public ::testing::WithParamInterface<CancelWay> {};

// The abort is silent and ends the command: the code after the drawing
// operation never runs, no preview, no message.
TEST_P(CancelInStatus, EndsTheRunAtTheNextDrawingOperation) {
  NoPrinters none;
  bool went_on = false;
  int recorded_before = 0;
  system.OnPrint = [&](Report& sender) {
    sender.PrintText(QStringLiteral("first"));
    GetParam().cancel(*status_window());
    // Set after the cancel and checked below: cancelling does not itself throw into the callback,
    // it is the next PrintText that ends the run.
    recorded_before = 1;
    sender.PrintText(QStringLiteral("second"));
    went_on = true;
  };
  script.then(QStringLiteral("outputOptions"), choose("destPreview"));
  bool command_went_on = false;
  // run_command takes the EAbort that leaves RunReport, so the test goes on after it, while the
  // rest of the command's own code is skipped.
  vcl::run_command([&] {
    system.RunReport();
    command_went_on = true;
  });
  EXPECT_EQ(recorded_before, 1);
  EXPECT_FALSE(went_on);
  EXPECT_FALSE(command_went_on);
  EXPECT_EQ(script.shown, std::vector<QString>{QStringLiteral("outputOptions")});
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_EQ(status_window(), nullptr);
  // The report has to be let go on the way out through an exception too, not only after a run that
  // ended normally.
  EXPECT_THROW(system.BaseReport(), std::logic_error);
}

// Button click, mouse, closing, Esc and Return all have to end in the same abort. Esc goes to the
// window itself, Return to its button.
INSTANTIATE_TEST_SUITE_P(
    Ways, CancelInStatus,
    ::testing::Values(
        CancelWay{"CancelButton",
                  [](QWidget& status) { child<QPushButton>(status, "statusCancel")->click(); }},
        CancelWay{"MouseOnCancel",
                  [](QWidget& status) {
                    QTest::mouseClick(child<QPushButton>(status, "statusCancel"), Qt::LeftButton);
                  }},
        CancelWay{"ClosingTheWindow", [](QWidget& status) { status.close(); }},
        CancelWay{"Esc", [](QWidget& status) { QTest::keyClick(&status, Qt::Key_Escape); }},
        CancelWay{"EnterOnCancel",
                  [](QWidget& status) {
                    QTest::keyClick(child<QPushButton>(status, "statusCancel"), Qt::Key_Return);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunReport, CancelTakenWhileEventsPassEndsTheRunThere) {
  NoPrinters none;
  int operations_after = 0;
  system.OnPrint = [&](Report& sender) {
    QPushButton* cancel = child<QPushButton>(*status_window(), "statusCancel");
    // The press is delivered at once and the release is only queued, so no click exists until the
    // engine lets events pass within a drawing operation.
    QTest::mousePress(cancel, Qt::LeftButton);  // the click completes when events pass
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(cancel->rect().center()),
                        cancel->mapToGlobal(QPointF(cancel->rect().center())), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // postEvent takes ownership and deletes the event later, so it must get a copy from the heap;
    // `release` itself is on the stack.
    QCoreApplication::postEvent(cancel, release.clone());
    // A hundred is only an upper bound: if the cancel were never taken, the loop would end by
    // itself and the count would be 100.
    for (int i = 0; i < 100; ++i) {
      now += 5;
      sender.PrintText(QStringLiteral("x"));
      // Skipped when PrintText throws, so only operations that returned are counted: the seven at
      // 5 to 35 ms.
      ++operations_after;
    }
  };
  script.then(QStringLiteral("outputOptions"), choose("destPreview"));
  // Called without run_command, so that the EAbort itself can be seen.
  EXPECT_THROW(system.RunReport(), rtl::EAbort);
  // The eighth operation, 40 ms on, lets the release through and ends the run.
  EXPECT_EQ(operations_after, 7);
}

// No main-window command may run while the pages are generated: its buttons,
// keys and shortcuts take nothing, and take them again afterwards.
TEST_F(RunReport, OtherWindowsTakeNoInputWhileGenerating) {
  NoPrinters none;
  // Owned by main_window, which deletes it; the same goes for the action below.
  auto* button = new QPushButton(QStringLiteral("Listagem"), &main_window);
  button->show();
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
  auto* action = new QAction(&main_window);
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  main_window.addAction(action);
  int shortcuts = 0;
  QObject::connect(action, &QAction::triggered, [&] { ++shortcuts; });
  // A shortcut of this kind fires only while its window is the active one.
  QApplication::setActiveWindow(&main_window);
  // One round is worth two clicks, by mouse and by the space key, and one shortcut.
  auto poke = [&] {
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(&main_window, Qt::Key_L, Qt::ControlModifier);
  };
  poke();
  // Shows first that the input does arrive. Otherwise counts that stay the same during the run
  // would prove nothing.
  ASSERT_EQ(clicks, 2);
  ASSERT_EQ(shortcuts, 1);

  system.OnPrint = [&](Report& sender) {
    QApplication::setActiveWindow(&main_window);  // the user turns back to it
    poke();
    sender.PrintText(QStringLiteral("x"));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(shortcuts, 1);
    // The run ends with an ordinary exception, so the main window must take input again on that
    // way out as well, and the error must reach the caller unchanged.
    throw std::runtime_error("the callback failed");
  };
  script.then(QStringLiteral("outputOptions"), choose("destPreview"));
  EXPECT_THROW(system.RunReport(), std::runtime_error);

  QApplication::setActiveWindow(&main_window);
  poke();
  // Exactly twice the first round: the input works again, and what was poked during the run has
  // not arrived late.
  EXPECT_EQ(clicks, 4);
  EXPECT_EQ(shortcuts, 2);
}

TEST(ReportSystem, HasNoReportOutsideARun) {
  // Built with neither an owner window nor a clock, both of which can be left out.
  ReportSystem system;
  EXPECT_THROW(system.BaseReport(), std::logic_error);
}

}  // namespace
