#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QSpinBox>
#include <QTest>
#include <string>
#include <vector>

#include "dialog_script.h"
#include "numbered_pages.h"
#include "platform/report/output_options_dialog.h"
#include "platform/report/preview_dialog.h"
#include "support/temp_folder.h"
#include "test_printers.h"

// The engine's dialogs tried with the keyboard alone: Enter in a box applies
// that box and presses no button, Esc leaves the dialog, Tab goes on to the
// next component.

namespace {

using report::Document;
using report::OutputOptionsDialog;
using report::PreviewDialog;

void show_active(QDialog& dialog) {
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// Types `typed` over the number in `box` and presses Enter twice, the main
// key and then the keypad's.
void type_and_enter(QSpinBox* box, const char* typed) {
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, typed);
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
}

void press_on_focus(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

std::string focused_name() {
  QWidget* focused = QApplication::focusWidget();
  return focused ? focused->objectName().toStdString() : std::string("(nothing)");
}

// The names of the components that Tab visits, in order, from `first`.
std::vector<std::string> tab_order(QDialog& dialog, const char* first, std::size_t count) {
  child<QWidget>(dialog, first)->setFocus();
  std::vector<std::string> visited{focused_name()};
  while (visited.size() < count) {
    press_on_focus(Qt::Key_Tab);
    visited.push_back(focused_name());
  }
  return visited;
}

// A shown, active preview of numbered pages in an empty folder, with no
// printer installed. "Print..." would then write a PDF file as soon as its
// print dialog is answered; every dialog opened is recorded.
struct ShownPreview {
  explicit ShownPreview(int count) : preview(numbered_pages(count), 100, true) {
    show_active(preview);
  }

  // Still open, with no dialog shown and no file written.
  void expect_no_button_pressed() const {
    EXPECT_TRUE(preview.isVisible());
    EXPECT_EQ(preview.result(), 0);
    EXPECT_TRUE(script.shown.empty());
    EXPECT_TRUE(folder.names().empty());
  }

  TempFolder folder;
  NoPrinters none;
  ScriptedModals modals;
  DialogScript script{modals};
  PreviewDialog preview;
};

struct BoxEntry {
  const char* name;
  const char* box;
  const char* typed;
  int page;  // 0-based, on view afterwards
  double zoom;
};

class PreviewBoxes : public ::testing::TestWithParam<BoxEntry> {};

TEST_P(PreviewBoxes, EnterAppliesTheBoxAndPressesNoButton) {
  const BoxEntry& entry = GetParam();
  ShownPreview shown(5);
  type_and_enter(child<QSpinBox>(shown.preview, entry.box), entry.typed);
  EXPECT_EQ(shown.preview.page_on_view(), entry.page);
  EXPECT_DOUBLE_EQ(shown.preview.zoom(), entry.zoom);
  EXPECT_EQ(focused_name(), entry.box);
  shown.expect_no_button_pressed();
}

INSTANTIATE_TEST_SUITE_P(Boxes, PreviewBoxes,
                         ::testing::Values(BoxEntry{"PageNumber", "pageNumber", "3", 2, 100},
                                           BoxEntry{"LastPage", "pageNumber", "5", 4, 100},
                                           BoxEntry{"Zoom", "zoom", "150", 0, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PreviewKeys, EnterOnThePageOnViewPressesNoButton) {
  ShownPreview shown(2);
  child<QWidget>(shown.preview, "pageScroll")->setFocus();
  press_on_focus(Qt::Key_Return);
  shown.expect_no_button_pressed();
}

TEST(PreviewKeys, EnterPressesTheFocusedButton) {
  ShownPreview shown(3);
  child<QAbstractButton>(shown.preview, "nextPage")->setFocus();
  press_on_focus(Qt::Key_Return);
  EXPECT_EQ(shown.preview.page_on_view(), 1);
  child<QAbstractButton>(shown.preview, "closePreview")->setFocus();
  press_on_focus(Qt::Key_Return);
  EXPECT_FALSE(shown.preview.isVisible());
  EXPECT_TRUE(shown.script.shown.empty());
}

TEST(PreviewKeys, EscInABoxClosesThePreview) {
  for (const char* box : {"pageNumber", "zoom"}) {
    SCOPED_TRACE(box);
    ShownPreview shown(2);
    child<QSpinBox>(shown.preview, box)->setFocus();
    press_on_focus(Qt::Key_Escape);
    EXPECT_FALSE(shown.preview.isVisible());
    EXPECT_EQ(shown.preview.result(), QDialog::Rejected);
  }
}

// Left to right along the tool row, then the sheet; on a middle page every
// button is enabled.
TEST(PreviewKeys, TabFollowsTheToolRow) {
  ShownPreview shown(5);
  child<QSpinBox>(shown.preview, "pageNumber")->setValue(3);
  const std::vector<std::string> order = {"firstPage",    "previousPage", "pageNumber",  "nextPage",
                                          "lastPage",     "zoom",         "printReport", "savePdf",
                                          "closePreview", "pageScroll",   "firstPage"};
  EXPECT_EQ(tab_order(shown.preview, "firstPage", order.size()), order);
}

class OutputOptionsKeys : public ::testing::Test {
 protected:
  OutputOptionsKeys()
      : dialog(QStringLiteral("Output Options"), all_setups, report::rdPreview, Document{},
               report::PreviewSettings{}) {}

  static constexpr report::SetupFlags all_setups = {
      report::ssAllowCopies,      report::ssAllowCollate,     report::ssAllowDuplex,
      report::ssAllowDestPreview, report::ssAllowDestPrinter, report::ssAllowPrinterSetup,
      report::ssAllowPreviewSetup};
  FilePrinter printer{QStringLiteral("unused.pdf")};
  ScriptedModals modals;
  DialogScript script{modals};
  OutputOptionsDialog dialog;
};

TEST_F(OutputOptionsKeys, EnterInABoxAppliesItAndPressesNoButton) {
  show_active(dialog);
  type_and_enter(child<QSpinBox>(dialog, "copies"), "3");
  type_and_enter(child<QSpinBox>(dialog, "previewZoom"), "80");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_EQ(dialog.copies(), 3);
  EXPECT_DOUBLE_EQ(dialog.preview_setup().ZoomFactor, 80);
  EXPECT_TRUE(script.shown.empty());
}

TEST_F(OutputOptionsKeys, EscInABoxCancels) {
  show_active(dialog);
  child<QSpinBox>(dialog, "copies")->setFocus();
  press_on_focus(Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// The dialog opens on the destination chosen, the one stop that Tab makes
// among the destinations (the arrow keys move between them); then top down,
// and left to right along a row.
TEST_F(OutputOptionsKeys, TabGoesDownTheDialog) {
  show_active(dialog);
  EXPECT_EQ(focused_name(), "destPreview");
  const std::vector<std::string> order = {
      "destPreview", "previewZoom", "previewMaximized", "copies",       "collate",
      "duplex",      "ok",          "cancel",           "printerSetup", "destPreview"};
  EXPECT_EQ(tab_order(dialog, "destPreview", order.size()), order);
}

}  // namespace
