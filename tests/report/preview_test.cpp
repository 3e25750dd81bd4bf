/*
 * Drives the preview dialog through its own widgets, found by object name, and checks the page on
 * view, the sheet's size, printing and saving. A test that opens a further dialog queues its
 * answer in a DialogScript before it presses the button, because the dialog is shown and answered
 * during that press. Printed and saved files are read back with pdftotext, where the word "pN" on
 * each sheet tells which page it came from.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <cerrno>
#include <set>
#include <string>
#include <vector>

#include "dialog_script.h"
#include "numbered_pages.h"
#include "pdf_words.h"
#include "platform/report/page_view.h"
#include "platform/report/preview_dialog.h"
#include "platform/rtl/faults.h"
#include "support/fault_guard.h"
#include "support/temp_folder.h"
#include "test_printers.h"

namespace {

using report::PreviewDialog;

// Flattens the file to its words without page bounds. With one word on each numbered page, the
// result is the sequence of sheets printed, and a second copy shows up as repeated words.
std::vector<QString> words_in_order(const QString& file) {
  std::vector<QString> words;
  for (const PdfWord& word : read_pdf_text(file).words) words.push_back(word.text);
  return words;
}

// Qt ignores click() on a disabled button, so a press that should have been possible shows up as a
// page that did not change.
void press(QDialog& dialog, const char* button) { child<QAbstractButton>(dialog, button)->click(); }

TEST(Preview, NavigatesThePages) {
  PreviewDialog preview(numbered_pages(5), 100, true);
  auto* number = child<QSpinBox>(preview, "pageNumber");
  EXPECT_EQ(child<QLabel>(preview, "pageCount")->text(), QStringLiteral("of 5"));
  EXPECT_EQ(preview.page_on_view(), 0);
  // On the first page there is nowhere to go back to; the last page below mirrors this with the
  // two forward buttons.
  EXPECT_FALSE(child<QAbstractButton>(preview, "firstPage")->isEnabled());
  EXPECT_FALSE(child<QAbstractButton>(preview, "previousPage")->isEnabled());

  press(preview, "nextPage");
  EXPECT_EQ(preview.page_on_view(), 1);
  EXPECT_EQ(number->value(), 2);
  press(preview, "lastPage");
  EXPECT_EQ(preview.page_on_view(), 4);
  EXPECT_FALSE(child<QAbstractButton>(preview, "nextPage")->isEnabled());
  EXPECT_FALSE(child<QAbstractButton>(preview, "lastPage")->isEnabled());
  press(preview, "previousPage");
  EXPECT_EQ(preview.page_on_view(), 3);
  // The box counts from 1 and page_on_view() from 0, so typing 3 brings up index 2. The link works
  // both ways: the buttons also update the box, as the checks of number->value() show.
  number->setValue(3);
  EXPECT_EQ(preview.page_on_view(), 2);
  press(preview, "firstPage");
  EXPECT_EQ(preview.page_on_view(), 0);
  EXPECT_EQ(number->value(), 1);
}

TEST(Preview, ShowsTheSheetAtTheZoom) {
  PreviewDialog preview(numbered_pages(1), 100, true);
  auto* view = child<report::PageView>(preview, "pageView");
  const double dpi = view->logicalDpiX();
  // A4 is 21 by 29.7 cm. At 96 dpi, for example, the width is 21 / 2.54 * 96 = 793.7 pixels, and a
  // widget has whole pixels, hence the tolerance of 1. At zoom 200 the same sheet is 1587.4 pixels
  // wide.
  EXPECT_NEAR(view->width(), 21 / 2.54 * dpi, 1);
  EXPECT_NEAR(view->height(), 29.7 / 2.54 * view->logicalDpiY(), 1);
  child<QSpinBox>(preview, "zoom")->setValue(200);
  EXPECT_DOUBLE_EQ(preview.zoom(), 200);
  EXPECT_NEAR(view->width(), 2 * 21 / 2.54 * dpi, 1);
}

// One page is on view at a time: a report of a million pages opens, goes to
// its last page and paints it like any other.
TEST(Preview, TakesAnyNumberOfPages) {
  const int count = 1000000;
  PreviewDialog preview(numbered_pages(count), 100, true);
  EXPECT_EQ(child<QLabel>(preview, "pageCount")->text(), QStringLiteral("of 1000000"));
  press(preview, "lastPage");
  EXPECT_EQ(preview.page_on_view(), count - 1);
  // grab() renders the widget into a pixmap, which runs the painting of the last page although the
  // dialog is not shown.
  EXPECT_FALSE(child<report::PageView>(preview, "pageView")->grab().isNull());
}

TEST(Preview, OffersPrintingOnlyWhenAllowed) {
  PreviewDialog allowed(numbered_pages(1), 100, true);
  PreviewDialog refused(numbered_pages(1), 100, false);
  // isHidden() tells whether the button itself was hidden. isVisible() would be false for both
  // previews, since neither dialog is shown.
  EXPECT_FALSE(child<QPushButton>(allowed, "printReport")->isHidden());
  EXPECT_TRUE(child<QPushButton>(refused, "printReport")->isHidden());
}

// One answer to the print dialog and the words expected on paper. The pages from and to count from
// 1, and stay 0 in the rows whose range does not use them.
struct PrintChoice {
  const char* name;
  QPrinter::PrintRange range;
  int from, to;
  int copies;
  std::vector<QString> printed;
};

class PrintFromPreview : public ::testing::TestWithParam<PrintChoice> {};

// With no printer installed the print dialog still prints, to a file.
TEST_P(PrintFromPreview, PrintsWhatThePrintDialogChose) {
  const PrintChoice& choice = GetParam();
  TempFolder folder;
  NoPrinters none;
  ScriptedModals modals;
  // The modals call back into this script by its address, so it is declared before the preview and
  // outlives it.
  DialogScript script(modals);
  const QString file = QString::fromStdString((folder.path() / "impresso.pdf").string());
  PreviewDialog preview(numbered_pages(4), 100, true);
  // Puts the second page on view, so that the PageOnView row must print "p2"; a print that ignored
  // the view and took the first page would be noticed.
  press(preview, "nextPage");
  // Capturing by reference is sound here because the answer runs inside the press of "printReport"
  // below, while the locals still exist.
  script.then(QStringLiteral("printDialog"), [&](QDialog& dialog) {
    QPrinter* printer = dynamic_cast<QPrintDialog&>(dialog).printer();
    printer->setOutputFileName(file);
    printer->setPrintRange(choice.range);
    printer->setFromTo(choice.from, choice.to);
    printer->setCopyCount(choice.copies);
    // Collation decides the order of copies: two copies of pages 1 to 2 come out as p1 p2 p1 p2,
    // not p1 p1 p2 p2.
    printer->setCollateCopies(true);
    return int(QDialog::Accepted);
  });
  press(preview, "printReport");
  EXPECT_TRUE(script.finished());
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_EQ(words_in_order(file), choice.printed);
}

// The ranges are tried on a report of four pages, so RangePastTheEnd, from 3 to 9, is cut to p3
// and p4.
INSTANTIATE_TEST_SUITE_P(
    Choices, PrintFromPreview,
    ::testing::Values(
        PrintChoice{"AllPages", QPrinter::AllPages, 0, 0, 1, {"p1", "p2", "p3", "p4"}},
        PrintChoice{"PageRange", QPrinter::PageRange, 2, 3, 1, {"p2", "p3"}},
        PrintChoice{"RangePastTheEnd", QPrinter::PageRange, 3, 9, 1, {"p3", "p4"}},
        PrintChoice{"PageOnView", QPrinter::CurrentPage, 0, 0, 1, {"p2"}},
        PrintChoice{"TwoCollatedCopies", QPrinter::PageRange, 1, 2, 2, {"p1", "p2", "p1", "p2"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The printer, copies and collation that the print dialog starts from.
struct Preselected {
  const char* name;
  report::PrinterChoice chosen;
  // The name of the printer that must be opened, which the first row expects even though it
  // chooses none.
  const char* opened;
  int copies;
  bool collate;
};

class PrintDialogOfThePreview : public ::testing::TestWithParam<Preselected> {};

// Looks at the printer's settings at the moment the dialog opens, then rejects it, so the test
// ends without printing.
TEST_P(PrintDialogOfThePreview, StartsFromThePrinterChosenBefore) {
  const Preselected& p = GetParam();
  TwoPrinters installed(QStringLiteral("unused.pdf"));
  ScriptedModals modals;
  DialogScript script(modals);
  PreviewDialog preview(numbered_pages(2), 100, true, p.chosen);
  script.then(QStringLiteral("printDialog"), [&](QDialog& dialog) {
    QPrinter* printer = dynamic_cast<QPrintDialog&>(dialog).printer();
    EXPECT_EQ(printer->copyCount(), p.copies);
    EXPECT_EQ(printer->collateCopies(), p.collate);
    return int(QDialog::Rejected);
  });
  press(preview, "printReport");
  EXPECT_TRUE(script.finished());
  // Comparing the whole list also requires that exactly one printer was opened, not the default
  // one first and the chosen one after it.
  EXPECT_EQ(installed.opened, std::vector<QString>{QString::fromUtf8(p.opened)});
}

// The third row names the same printer that the first gets by default, but with two copies, so the
// copies must be taken from the earlier choice and not from the printer's defaults.
INSTANTIATE_TEST_SUITE_P(
    Choices, PrintDialogOfThePreview,
    ::testing::Values(
        Preselected{"NothingChosenIsTheDefaultPrinter", {}, "Office printer", 1, false},
        Preselected{"AnotherPrinterWithCollatedCopies",
                    {QStringLiteral("Hall printer"), 3, true},
                    "Hall printer",
                    3,
                    true},
        Preselected{"TheDefaultPrinterWithCopiesUncollated",
                    {QStringLiteral("Office printer"), 2, false},
                    "Office printer",
                    2,
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// The answer sets an output file before it rejects the dialog, so a print made in spite of the
// refusal would have a file to write to, and the empty folder shows that none was made.
TEST(PrintFromPreview, CancelPrintsNothing) {
  TempFolder folder;
  NoPrinters none;
  ScriptedModals modals;
  DialogScript script(modals);
  PreviewDialog preview(numbered_pages(2), 100, true);
  script.then(QStringLiteral("printDialog"), [](QDialog& dialog) {
    dynamic_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(QStringLiteral("no.pdf"));
    return int(QDialog::Rejected);
  });
  press(preview, "printReport");
  EXPECT_TRUE(script.finished());
  EXPECT_TRUE(folder.names().empty());
}

// Holds the path by value, because the answer runs later, when a temporary passed as the argument
// is already gone.
DialogScript::Answer save_as(const QString& path) {
  return [path](QDialog& dialog) {
    dynamic_cast<QFileDialog&>(dialog).selectFile(path);
    return int(QDialog::Accepted);
  };
}

TEST(SaveFromPreview, WritesEveryPageToThePdfChosen) {
  TempFolder folder;
  ScriptedModals modals;
  DialogScript script(modals);
  const QString file = QString::fromStdString((folder.path() / "listagem.pdf").string());
  PreviewDialog preview(numbered_pages(3), 100, true);
  script.then(QStringLiteral("savePdfDialog"), save_as(file));
  press(preview, "savePdf");
  EXPECT_TRUE(script.finished());
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_EQ(words_in_order(file), (std::vector<QString>{"p1", "p2", "p3"}));
}

// A failed save (a full medium) shows the error box, leaves the preview open
// and the earlier file whole.
TEST(SaveFromPreview, AFailedSaveIsReportedAndTheOldFileKept) {
  TempFolder folder;
  ScriptedModals modals;
  DialogScript script(modals);
  TempFolder::write("kept.pdf", "old");
  PreviewDialog preview(numbered_pages(1), 100, true);
  script.then(QStringLiteral("savePdfDialog"),
              save_as(QString::fromStdString((folder.path() / "kept.pdf").string())));
  FaultGuard fault_guard;
  // Armed after "kept.pdf" is written and the preview built, so that the first close to fail is
  // one made by the save and not by the setup.
  rtl::faults::fail(rtl::faults::Op::Close, 1, ENOSPC);
  press(preview, "savePdf");
  // Stops the test when there is no message, as the next lines index the first one.
  ASSERT_EQ(modals.messages.size(), 1u);
  EXPECT_EQ(modals.messages[0].icon, vcl::MessageIcon::Error);
  EXPECT_EQ(modals.messages[0].text, QStringLiteral("Disk full."));
  EXPECT_EQ(TempFolder::read("kept.pdf"), "old");
  // The old file must also be the only one: a failed save may not leave a partial file beside it.
  EXPECT_EQ(folder.names(), std::set<std::string>{"kept.pdf"});
}

}  // namespace
