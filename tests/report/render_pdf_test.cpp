/*
 * Draws small documents to real PDF files through report::save_pdf or a QPrinter, reads them back
 * with read_pdf_text and compares words, boxes and page sizes with what was put in. Positions and
 * widths on the document side are centimetres while the PDF answers in points, so the checks
 * convert with kPointsPerCm. The saving tests write over an earlier file while an operation is
 * made to fail or wait, or while the page hook throws, and then look at what the folder holds.
 * They save to bare names, which land in the TempFolder, so one must be alive before the save.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "numbered_pages.h"
#include "pdf_words.h"
#include "platform/report/render.h"
#include "platform/report/report.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/faults.h"
#include "support/fault_guard.h"
#include "support/temp_folder.h"
#include "test_printers.h"

namespace {

using report::Document;
using report::Page;
using report::TextRun;

// 210 mm over 25.4 mm to the inch times 72 points gives about 595.3 points; the 297 mm side gives
// about 841.9.
constexpr double kA4ShortPt = 210 / 25.4 * 72;
constexpr double kA4LongPt = 297 / 25.4 * 72;

// Measures with a throwaway report of its own, so the font set here touches no document under
// test. The result is in centimetres, the unit of a run's x.
double arial_width(const QString& text, double points) {
  Document scratch;
  report::Report report(scratch, [](int) {});
  report.SetFontFace(QStringLiteral("Arial"));
  report.SetFontPoints(points);
  return report.MeasureText(text);
}

// `sequence` holds 0-based indexes into document.pages. The result holds its own copies of words
// and sizes and is built before `folder` goes, so it stays valid after the file is gone.
PdfText pdf_of(const Document& document, const std::vector<int>& sequence) {
  TempFolder folder;
  report::save_pdf(QStringLiteral("page.pdf"), document, sequence);
  return read_pdf_text(QString::fromStdString((folder.path() / "page.pdf").string()));
}

// Goes through the words backwards, so a page's earliest word is assigned last and stays. A page
// without words keeps the null QString the vector was filled with, which is how a blank page
// shows.
std::vector<QString> first_word_of_each_page(const PdfText& pdf) {
  std::vector<QString> words(pdf.pages.size());
  for (auto it = pdf.words.rbegin(); it != pdf.words.rend(); ++it)
    words[static_cast<std::size_t>(it->page)] = it->text;
  return words;
}

// `name` becomes the end of the test's name, so googletest needs it unique within the suite and
// made of letters, digits or underscores.
struct Placed {
  const char* name;
  TextRun run;
};

// Serves only the parameterised test, registered as Texts/RenderedPdf. The plain TESTs with the
// same suite name do not use this fixture.
class RenderedPdf : public ::testing::TestWithParam<Placed> {};

// The word starts at X, its box holds the baseline, and it is as wide as
// MeasureText said: what was measured while generating is what prints.
TEST_P(RenderedPdf, HoldsTheTextWhereItWasPut) {
  const TextRun& run = GetParam().run;
  Document document;
  document.pages.push_back(Page{{run}});
  const PdfText pdf = pdf_of(document, {0});

  ASSERT_EQ(pdf.pages.size(), 1u);
  EXPECT_NEAR(pdf.pages[0].width(), kA4ShortPt, 0.5);
  EXPECT_NEAR(pdf.pages[0].height(), kA4LongPt, 0.5);
  const PdfWord* word = pdf.find(run.text);
  ASSERT_NE(word, nullptr) << pdf.words.size() << " words";
  const double width_pt = arial_width(run.text, run.points) * kPointsPerCm;
  EXPECT_NEAR(word->x_min, run.x * kPointsPerCm, 0.3);
  EXPECT_NEAR(word->x_max - word->x_min, width_pt, 0.3);
  // y counts downwards from the top edge in the run and in PdfWord alike, so the box's top is the
  // smaller number and the baseline lies between the two.
  const double baseline_pt = run.y * kPointsPerCm;
  EXPECT_LT(word->y_min, baseline_pt);
  EXPECT_GT(word->y_max, baseline_pt);
  // The box should begin about 0.9 of the font size above the baseline, give or take a quarter:
  // for the 12 point header, 10.8 points with 3 to spare.
  EXPECT_NEAR(baseline_pt - word->y_min, 0.9 * run.points, 0.25 * run.points);
}

// Each text is one word without blanks, because find compares the whole run's text with a single
// PdfWord.
INSTANTIATE_TEST_SUITE_P(
    Texts, RenderedPdf,
    ::testing::Values(
        Placed{"HeaderNearTheTopLeft", arial(QStringLiteral("Prefeitura"), 1, 1.5, 12)},
        Placed{"SmallPrintNearTheFoot", arial(QStringLiteral("página"), 17.2, 28.9, 8)},
        Placed{"AccentedWord", arial(QStringLiteral("Conferência"), 8.25, 14.6)},
        Placed{"LargeSize", arial(QStringLiteral("TOTAL"), 3, 10, 24)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RenderedPdf, KeepsEveryRunOfAPage) {
  Document document;
  Page page;
  // x cycles through 1, 2 and 3 cm and y runs from 2 to 25.4 cm, so all forty lines fit on the
  // 29.7 cm sheet. The number in each text makes it unique, so find cannot return another line's
  // word.
  for (int line = 0; line < 40; ++line)
    page.runs.push_back(arial(QStringLiteral("linha%1").arg(line), 1 + line % 3, 2 + line * 0.6));
  document.pages.push_back(page);
  const PdfText pdf = pdf_of(document, {0});
  for (const TextRun& run : page.runs) {
    const PdfWord* word = pdf.find(run.text);
    ASSERT_NE(word, nullptr) << run.text.toStdString();
    EXPECT_NEAR(word->x_min, run.x * kPointsPerCm, 0.3);
  }
}

TEST(RenderedPdf, KeepsBlanksAndWordsOfOneRunInPlace) {
  const QString text = QStringLiteral("Não foi   cotado");
  Document document;
  document.pages.push_back(Page{{arial(text, 4, 5)}});
  const PdfText pdf = pdf_of(document, {0});
  const PdfWord* last = pdf.find(QStringLiteral("cotado"));
  ASSERT_NE(last, nullptr);
  // The expected x is the run's start plus the width of all that precedes the word, its three
  // blanks included. Were the blanks collapsed to one, the word would begin two blanks too far
  // left.
  EXPECT_NEAR(last->x_min, (4 + arial_width(QStringLiteral("Não foi   "), 10)) * kPointsPerCm, 0.3);
}

// A text put left of the sheet is drawn from there, not moved: what shows of it
// ends where the whole text would end.
TEST(RenderedPdf, DrawsATextFromANegativeXLeftOfTheSheet) {
  // The letter x stands where blanks would be, so that the text is read back as one word and the
  // count of one below holds.
  const QString text = QStringLiteral("PROCESSOxLICITATORIOxPREFEITURA");
  const double x = -2.5;
  Document document;
  document.pages.push_back(Page{{arial(text, x, 6, 14)}});
  const PdfText pdf = pdf_of(document, {0});
  ASSERT_EQ(pdf.words.size(), 1u);
  EXPECT_TRUE(text.endsWith(pdf.words[0].text)) << pdf.words[0].text.toStdString();
  // Fewer characters than were drawn shows that the left end really fell off the sheet; a text
  // moved to the edge would come back whole.
  EXPECT_LT(pdf.words[0].text.size(), text.size());
  EXPECT_NEAR(pdf.words[0].x_max, (x + arial_width(text, 14)) * kPointsPerCm, 0.3);
}

TEST(RenderedPdf, LandscapeSheetIsA4Across) {
  Document document = numbered_pages(1);
  document.orientation = report::poLandScape;
  // 27 cm is past the 21 cm width of an upright sheet, so the word can only be found there if the
  // sheet is really turned.
  document.pages[0].runs.push_back(arial(QStringLiteral("direita"), 27, 20));
  const PdfText pdf = pdf_of(document, {0});
  ASSERT_EQ(pdf.pages.size(), 1u);
  EXPECT_NEAR(pdf.pages[0].width(), kA4LongPt, 0.5);
  EXPECT_NEAR(pdf.pages[0].height(), kA4ShortPt, 0.5);
  const PdfWord* word = pdf.find(QStringLiteral("direita"));
  ASSERT_NE(word, nullptr);
  EXPECT_NEAR(word->x_min, 27 * kPointsPerCm, 0.3);
}

TEST(RenderedPdf, AnEmptyPageIsStillAPage) {
  Document document = numbered_pages(2);
  // The blank page goes between the two numbered ones, so dropping it or moving it to either end
  // would change the list of first words.
  document.pages.insert(document.pages.begin() + 1, Page{});
  const PdfText pdf = pdf_of(document, {0, 1, 2});
  EXPECT_EQ(first_word_of_each_page(pdf),
            (std::vector<QString>{QStringLiteral("p1"), QString(), QStringLiteral("p2")}));
}

// `first` and `last` are 0-based and both included: 1 to 2 gives the two pages {1, 2}.
struct Copies {
  const char* name;
  int first, last, copies;
  bool collate;
  std::vector<int> pages;
};

class PageSequence : public ::testing::TestWithParam<Copies> {};

// With collation the whole range is repeated for each copy, 0 1 2 0 1 2; without it each page is
// repeated before the next one, 0 0 1 1 2 2.
TEST_P(PageSequence, OrdersCopiesAsCollationSays) {
  const Copies& c = GetParam();
  EXPECT_EQ(report::page_sequence(c.first, c.last, c.copies, c.collate), c.pages);
}

INSTANTIATE_TEST_SUITE_P(
    Printing, PageSequence,
    ::testing::Values(Copies{"OneCopy", 0, 2, 1, false, {0, 1, 2}},
                      Copies{"CollatedSets", 0, 2, 2, true, {0, 1, 2, 0, 1, 2}},
                      Copies{"EachPageRepeated", 0, 2, 2, false, {0, 0, 1, 1, 2, 2}},
                      Copies{"RangeInTheMiddle", 1, 2, 1, true, {1, 2}},
                      Copies{"OnePageThreeTimes", 3, 3, 3, true, {3, 3, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// A printer that cannot make copies itself is sent them as pages, in the
// order collation asks for.
TEST(PrintDocument, PrintsThePagesAndCopiesToAPdfFilePrinter) {
  TempFolder folder;
  const QString file = QString::fromStdString((folder.path() / "printed.pdf").string());
  const Document document = numbered_pages(3);
  for (bool collate : {true, false}) {
    auto printer = FilePrinter(file).open({});
    report::prepare_printer(*printer, document);
    // Indexes 1 to 2 are the pages p2 and p3, so p1 must not appear. The file is read while the
    // printer still exists, so print_document has to have finished the PDF when it returns.
    report::print_document(*printer, document, 1, 2, 2, collate);
    const auto expected = collate ? std::vector<QString>{"p2", "p3", "p2", "p3"}
                                  : std::vector<QString>{"p2", "p2", "p3", "p3"};
    EXPECT_EQ(first_word_of_each_page(read_pdf_text(file)), expected) << collate;
  }
}

TEST(SavePdf, WritesIntoAnotherFolderAndLeavesNoStrayFile) {
  TempFolder here;
  std::filesystem::create_directory("saved");
  const std::filesystem::path target = here.path() / "saved" / "listagem.pdf";
  TempFolder::write(target.string(), "an older file");
  const Document document = numbered_pages(2);
  report::save_pdf(QString::fromStdString(target.string()), document, {0, 1});

  EXPECT_EQ(first_word_of_each_page(read_pdf_text(QString::fromStdString(target.string()))),
            (std::vector<QString>{QStringLiteral("p1"), QStringLiteral("p2")}));
  std::vector<std::string> names;
  // The whole listing is compared, so a working file left beside the target would show as a second
  // name.
  for (const auto& entry : std::filesystem::directory_iterator(here.path() / "saved"))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"listagem.pdf"});
}

// Counts whatever files are there, under any name, so a new file is measured before it has taken
// the target's name. It does not go into subfolders.
std::uintmax_t bytes_in_folder(const std::filesystem::path& folder) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) bytes += entry.file_size();
  return bytes;
}

// The pages reach the new file while later ones are still to be drawn: no
// copy of the whole file is held in memory.
TEST(SavePdf, WritesThePagesToTheFileAsTheyAreDrawn) {
  TempFolder folder;
  const int count = 200;
  const Document document = listing_pages(count);
  std::uintmax_t on_disk_before_last = 0;
  std::vector<int> places;
  report::save_pdf(QStringLiteral("listagem.pdf"), document,
                   report::page_sequence(0, count - 1, 1, true), [&](int place) {
                     // Places count from 1, so `count` is the last page. Only the first call with
                     // it is measured: the later ones come during the sync, when the file is
                     // complete and its size would prove nothing.
                     if (place == count && (places.empty() || places.back() != count))
                       on_disk_before_last = bytes_in_folder(folder.path());
                     places.push_back(place);
                   });
  const std::uintmax_t saved = std::filesystem::file_size("listagem.pdf");
  EXPECT_GT(on_disk_before_last, saved / 2) << saved << " bytes saved";
  // Each page once, in order; a slow final sync calls the hook again with the
  // last place, as many times as it lasts.
  std::vector<int> expected(count);
  std::iota(expected.begin(), expected.end(), 1);
  // std::unique drops only equal neighbours, so a place that came back out of order would still
  // spoil the comparison.
  places.erase(std::unique(places.begin(), places.end()), places.end());
  EXPECT_EQ(places, expected);
  EXPECT_EQ(first_word_of_each_page(read_pdf_text(QStringLiteral("listagem.pdf"))),
            page_words(count));
  EXPECT_EQ(folder.names(), std::set<std::string>{"listagem.pdf"});
}

// `nth` says which call of `op` fails, counted from 1.
struct SaveFault {
  const char* name;
  rtl::faults::Op op;
  int nth;
};

class FailedPdfSave : public ::testing::TestWithParam<SaveFault> {};

// A write that fails while the pages are drawn ends the save at the next page
// with the error, the earlier file whole and no new file left.
TEST_P(FailedPdfSave, EndsAtTheNextPageAndKeepsTheEarlierFile) {
  TempFolder folder;
  FaultGuard guard;
  TempFolder::write("listagem.pdf", "an older file");
  const int count = 200;
  const Document document = listing_pages(count);
  // Set after the earlier file is written, so that preparing the test cannot be what it strikes.
  rtl::faults::fail(GetParam().op, GetParam().nth, ENOSPC);
  int last_place = 0;
  try {
    report::save_pdf(QStringLiteral("listagem.pdf"), document,
                     report::page_sequence(0, count - 1, 1, true),
                     [&](int place) { last_place = place; });
    // ADD_FAILURE records the failure and goes on, so the checks on the files below run in either
    // case.
    ADD_FAILURE() << "the save succeeded";
  } catch (const rtl::EInOutError& error) {
    EXPECT_EQ(error.code(), rtl::kDiskFull);
  }
  EXPECT_TRUE(rtl::faults::struck());
  EXPECT_LT(last_place, count);
  EXPECT_EQ(TempFolder::read("listagem.pdf"), "an older file");
  EXPECT_EQ(folder.names(), std::set<std::string>{"listagem.pdf"});
}

// The second flush must come before the last page is reported, so the document has to be long
// enough for the save to flush twice while drawing.
INSTANTIATE_TEST_SUITE_P(Faults, FailedPdfSave,
                         ::testing::Values(SaveFault{"EarlyWrite", rtl::faults::Op::Write, 40},
                                           SaveFault{"FirstFlushToDisk", rtl::faults::Op::Flush, 1},
                                           SaveFault{"SecondFlushToDisk", rtl::faults::Op::Flush,
                                                     2}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the hook throws (the status window's Cancel) ends the save there.
TEST(SavePdf, AnAbortBetweenPagesLeavesTheEarlierFileAndNoNewOne) {
  TempFolder folder;
  TempFolder::write("listagem.pdf", "an older file");
  const Document document = listing_pages(100);
  int last_place = 0;
  EXPECT_THROW(report::save_pdf(QStringLiteral("listagem.pdf"), document,
                                report::page_sequence(0, 99, 1, true),
                                [&](int place) {
                                  // Noted before the throw, so that the final value shows that the
                                  // hook was not called again after place 80.
                                  last_place = place;
                                  if (place == 80) throw rtl::EAbort();
                                }),
               rtl::EAbort);
  EXPECT_EQ(last_place, 80);
  EXPECT_EQ(TempFolder::read("listagem.pdf"), "an older file");
  EXPECT_EQ(folder.names(), std::set<std::string>{"listagem.pdf"});
}

// A sync to a slow medium: it ends only once `released` is set (or after five
// seconds, so that a fault in the code under test fails rather than hangs).
class SlowSync {
 public:
  // The callback waits inside the sync, while the test's page hook has to run to set `released`;
  // the two can overlap only if the sync is on another thread. It holds `this`, so the object must
  // stay where it is until the save has ended.
  SlowSync() {
    rtl::faults::before(rtl::faults::Op::Sync, 1, [this] {
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!released && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
  }
  // Atomic because the page hook sets it while the waiting sync reads it.
  std::atomic<bool> released{false};

 private:
  FaultGuard guard_;
};

// The hook goes on while the finished file is synced, so that the windows
// still repaint and take Cancel then.
TEST(SavePdf, GoesOnWithTheHookWhileTheFileIsSynced) {
  TempFolder folder;
  SlowSync slow;
  const Document document = listing_pages(3);
  int calls_at_the_end = 0;
  report::save_pdf(QStringLiteral("listagem.pdf"), document, {0, 1, 2}, [&](int place) {
    // The first call with place 3 reports the last page; the second and third can only come while
    // the sync waits. Without them `released` stays false, the wait runs out and the check below
    // fails.
    if (place == 3 && ++calls_at_the_end == 3) slow.released = true;
  });
  EXPECT_TRUE(slow.released);
  EXPECT_EQ(first_word_of_each_page(read_pdf_text(QStringLiteral("listagem.pdf"))), page_words(3));
  EXPECT_EQ(folder.names(), std::set<std::string>{"listagem.pdf"});
}

TEST(SavePdf, AnAbortWhileTheFileIsSyncedLeavesTheEarlierFile) {
  TempFolder folder;
  TempFolder::write("listagem.pdf", "an older file");
  SlowSync slow;
  const Document document = listing_pages(3);
  int calls_at_the_end = 0;
  EXPECT_THROW(report::save_pdf(QStringLiteral("listagem.pdf"), document, {0, 1, 2},
                                [&](int place) {
                                  if (place == 3 && ++calls_at_the_end == 2) {
                                    // Set before the throw, so that the waiting sync ends at once
                                    // instead of using up its five seconds.
                                    slow.released = true;
                                    throw rtl::EAbort();
                                  }
                                }),
               rtl::EAbort);
  // All pages are written by now, yet the name must still lead to the earlier file: the new one
  // may replace it only after the sync.
  EXPECT_EQ(TempFolder::read("listagem.pdf"), "an older file");
  EXPECT_EQ(folder.names(), std::set<std::string>{"listagem.pdf"});
}

}  // namespace
