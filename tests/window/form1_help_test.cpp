// "&Ajuda": the help text read anew, cut to the section of the screen on view,
// and Esc, on a real main window.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <string>

#include "main_window.h"
#include "platform/rtl/file_names.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/menu.h"
#include "support/help_texts.h"

namespace {

// Lines of eight characters, each with its CR LF: no cut falls inside a line
// break, since every offset of the table ends in 0 or 2.
std::string crlf_lines(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    std::string line = "L" + std::to_string(i);
    // Pads L0 to L0...... with dots. The largest number used, 109999, gives seven characters, so
    // no number is cut short.
    line.resize(8, '.');
    text += line + "\r\n";
  }
  return text;
}

// Swaps each CR LF pair for the given end in one pass; a CR or LF standing alone is copied as it
// is.
std::string replace_line_ends(std::string text, const std::string& end) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // At the last character compare() has just one to look at, which never equals the pair, so
    // nothing is read past the end.
    if (text.compare(i, 2, "\r\n") == 0) {
      result += end;
      // Steps over the LF; the loop's own step has only passed the CR.
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

class Help : public ::testing::Test {
 protected:
  TForm1& form() { return *window.form; }

  void show_help(int modo_ajuda) {
    form().state.modo_ajuda = static_cast<Screen>(modo_ajuda);
    form().Ajuda1->click();
  }

  MainWindow window;
};

struct HelpFile {
  const char* name;
  std::string bytes;
  std::string loaded;  // the text as the memo holds it, every line break CR LF
};

const HelpFile kFiles[] = {
    {"empty", "", ""},
    {"every section and more", marked_text(15000), marked_text(15000)},
    {"CR LF lines", crlf_lines(1500), crlf_lines(1500)},
    {"LF lines", replace_line_ends(crlf_lines(1500), "\n"), crlf_lines(1500)},
    {"lone CR lines", replace_line_ends(crlf_lines(1500), "\r"), crlf_lines(1500)},
    {"NUL inside", marked_text(2000) + '\0' + marked_text(5000), marked_text(2000)},
    {"1 MB of LF lines", replace_line_ends(crlf_lines(110'000), "\n"), crlf_lines(110'000)},
    {"one line of 100 KB", marked_text(100'000), marked_text(100'000)},
};

TEST_F(Help, EachHelpValueShowsItsSection) {
  for (const HelpFile& file : kFiles) {
    TempFolder::write("LEIAME.TXT", file.bytes);
    for (int modo_ajuda = 1; modo_ajuda <= 4; ++modo_ajuda) {
      SCOPED_TRACE(std::string(file.name) + ", help value " + std::to_string(modo_ajuda));
      show_help(modo_ajuda);
      EXPECT_EQ(form().Memo1->text(), expected_section(file.loaded, modo_ajuda));
      EXPECT_FALSE(form().Memo1->isHidden());
      EXPECT_EQ(static_cast<int>(form().state.modo_ajuda), modo_ajuda);
    }
  }
  EXPECT_TRUE(window.modals.messages.empty());
}

// In lines of eight characters and CR LF, offset 10n is the start of line n,
// and a line is nine characters of the memo's document.
TEST_F(Help, TheInsertionPointStaysWhereTheLastRemovalWasMade) {
  TempFolder::write("LEIAME.TXT", crlf_lines(1500));
  const struct {
    int modo_ajuda;
    int position;
  } rows[] = {{1, 148 * 9}, {2, 74 * 9}, {3, 16 * 9 + 2}, {4, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.modo_ajuda);
    show_help(row.modo_ajuda);
    EXPECT_EQ(form().Memo1->textCursor().position(), row.position);
    EXPECT_FALSE(form().Memo1->textCursor().hasSelection());
  }
}

// The half of a CR LF that a cut leaves is a line break of its own.
TEST_F(Help, ACutInsideALineBreakLeavesALineBreak) {
  std::string text = marked_text(12000);
  // Puts the CR at 1479 and the LF at 1480, where the removal starts; the length of the text stays
  // the same.
  text.replace(1479, 2, "\r\n");
  TempFolder::write("LEIAME.TXT", text);
  show_help(1);
  // The CR is kept while the LF goes with the text up to 11480, and the memo holds the lone CR as
  // a full CR LF.
  EXPECT_EQ(form().Memo1->text(), slice(text, 0, 1479) + "\r\n" + slice(text, 11480, 12000));
}

// Cells of ten characters that name their own offset: "0002210x. " starts at
// 2210, so the blank at 2219 is the last character the entry section keeps
// before the one at 3220.
std::string numbered_cells(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    std::string cell = std::to_string(i * 10);
    text += std::string(7 - cell.size(), '0') + cell + "x. ";
  }
  return text;
}

// The first removal of the entry section leaves the LF of a CR LF, which the
// memo holds as a whole line break: the insertion point still lies where the
// second removal joined the text, after the blank.
TEST_F(Help, AfterAHalfLineBreakTheInsertionPointStaysAtTheLastRemoval) {
  std::string text = numbered_cells(400);
  text.replace(1479, 2, "\r\n");
  TempFolder::write("LEIAME.TXT", text);
  window.show();
  show_help(2);
  QTest::keyClicks(form().Memo1, "#");
  const std::string shown = form().Memo1->text();
  EXPECT_EQ(shown.substr(0, 2), "\r\n");
  EXPECT_NE(shown.find("0002210x. #0003220x. "), std::string::npos) << shown.substr(700, 80);
}

TEST_F(Help, TheSampleDisketteHasTheHelpOfEachScreen) {
  // isVisible() and the focus need a shown window, which isHidden() in the tests above does not.
  window.show();
  const struct {
    int modo_ajuda;
    const char* title;
  } rows[] = {{1, "TAMIREL - AJUDA DA TELA PRINCIPAL"},
              {2, "TAMIREL - AJUDA DA DIGITAÇÃO DOS PREÇOS"},
              {3, "TAMIREL - AJUDA DA BUSCA PELO CÓDIGO"},
              {4, "TAMIREL - AJUDA DA BUSCA PELO NOME"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.modo_ajuda);
    show_help(row.modo_ajuda);
    const QString shown = form().Memo1->toPlainText();
    // Blank lines or spaces before the title are allowed.
    EXPECT_TRUE(shown.trimmed().startsWith(QString::fromUtf8(row.title)))
        << shown.left(80).toStdString();
    // A cut in the wrong place would let a neighbouring section through, so the other three titles
    // must be absent.
    for (const auto& other : rows) {
      if (other.modo_ajuda != row.modo_ajuda) {
        EXPECT_FALSE(shown.contains(QString::fromUtf8(other.title))) << other.title;
      }
    }
    EXPECT_TRUE(form().Memo1->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form().Memo1);
    EXPECT_EQ(form().Memo1->verticalScrollBar()->value(), 0) << "the section shows from its top";
  }
}

TEST_F(Help, TheFileIsFoundInAnyLetterCase) {
  // The upper-case file goes first, so that the mixed-case name is the one left to find.
  std::remove("LEIAME.TXT");
  TempFolder::write("Leiame.Txt", "AJUDA em min\xFAsculas");
  show_help(1);
  EXPECT_EQ(form().Memo1->toPlainText(), QStringLiteral("AJUDA em minúsculas"));
}

TEST_F(Help, TextTypedIntoTheHelpIsGoneAtTheNextDisplay) {
  TempFolder::write("LEIAME.TXT", "Ajuda da tela principal");
  window.show();
  show_help(1);
  // Ctrl+End first, because the insertion point need not be at the end of the text after a load.
  window.press(Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(form().Memo1, " e mais");
  window.press(Qt::Key_Return);
  ASSERT_EQ(form().Memo1->text(), "Ajuda da tela principal e mais\r\n");
  show_help(1);
  EXPECT_EQ(form().Memo1->text(), "Ajuda da tela principal");
  // Typing changes the memo alone, and the file keeps its text.
  EXPECT_EQ(TempFolder::read("LEIAME.TXT"), "Ajuda da tela principal");
}

struct EscRow {
  const char* name;
  // A member function of TForm1 fits here too, since std::function calls it on the form passed in.
  std::function<void(TForm1&)> enter;
  // Gives the widget expected to hold the focus after Esc, or null where the display has no field.
  std::function<QWidget*(TForm1&)> focus;
};

TEST_F(Help, EscHidesTheHelpAndGivesTheFocusToTheFieldOnView) {
  const EscRow rows[] = {
      {"header display", &TForm1::show_header_display, [](TForm1&) -> QWidget* { return nullptr; }},
      {"product entry", &TForm1::show_product_entry,
       [](TForm1& f) -> QWidget* { return f.vr_unitario; }},
      {"search by code", &TForm1::show_search_by_code,
       [](TForm1& f) -> QWidget* { return f.ed_cod_ent; }},
      {"search by name", &TForm1::show_search_by_name,
       [](TForm1& f) -> QWidget* { return f.ed_cod_ent; }},
  };
  form().state.total_produtos = 3;
  window.show();
  for (const EscRow& row : rows) {
    SCOPED_TRACE(row.name);
    row.enter(form());
    const Screen modo_ajuda = form().state.modo_ajuda;
    form().Ajuda1->click();
    ASSERT_EQ(QApplication::focusWidget(), form().Memo1);
    window.press(Qt::Key_Escape);
    EXPECT_TRUE(form().Memo1->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), row.focus(form()));
    EXPECT_EQ(form().state.modo_ajuda, modo_ajuda);
  }
}

TEST_F(Help, OtherKeysEditTheHelp) {
  TempFolder::write("LEIAME.TXT", "Ajuda");
  window.show();
  show_help(1);
  window.press(Qt::Key_End, Qt::ControlModifier);
  window.press(Qt::Key_Exclam);
  window.press(Qt::Key_Backspace);
  // The first Backspace takes the exclamation mark and this one the last letter: Ajuda! becomes
  // Ajuda, then Ajud.
  window.press(Qt::Key_Backspace);
  EXPECT_EQ(form().Memo1->text(), "Ajud");
  EXPECT_FALSE(form().Memo1->isHidden());
}

// The error names the file by the program's spelling, in the folder.
QString cannot_open() {
  return QString::fromStdString("Cannot open file \"" + rtl::full_path("leiame.txt") +
                                "\". No such file or directory.");
}

TEST_F(Help, AMissingFileIsReportedAndLeavesTheHiddenMemoAsItWas) {
  std::remove("LEIAME.TXT");
  show_help(1);
  ASSERT_EQ(window.modals.messages.size(), 1u);
  EXPECT_EQ(window.modals.messages[0].caption, QStringLiteral("Tamirel"));
  EXPECT_EQ(window.modals.messages[0].text, cannot_open());
  EXPECT_TRUE(form().Memo1->isHidden());
  // These 29 ones are the memo's design text, so a failed open must come before any change to the
  // memo.
  EXPECT_EQ(form().Memo1->toPlainText(), QString(29, QChar('1')));
}

TEST_F(Help, AMissingFileLeavesTheHelpOnViewWithItsEarlierText) {
  TempFolder::write("LEIAME.TXT", "Ajuda da tela principal");
  show_help(1);
  std::remove("LEIAME.TXT");
  // Asks for another section with the file gone, so a memo cleared before the open would be
  // noticed below.
  show_help(2);
  ASSERT_EQ(window.modals.messages.size(), 1u);
  EXPECT_EQ(window.modals.messages[0].text, cannot_open());
  EXPECT_FALSE(form().Memo1->isHidden());
  EXPECT_EQ(form().Memo1->text(), "Ajuda da tela principal");
}

}  // namespace
