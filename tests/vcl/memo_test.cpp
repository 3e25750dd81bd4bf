/*
 * Drives vcl::Memo with loaded byte strings and simulated keys, and compares several views of its
 * content: the text with CR LF line ends, the lines it displays, and the Qt document underneath.
 * Text goes in and comes out as Windows-1252 bytes, while the document holds Unicode with one
 * character for a line break, so offsets differ between the views. The last group loads a line so
 * long that the memo keeps it in several blocks, and checks that counting, editing and copying
 * still treat it as one line.
 */
#include "platform/vcl/memo.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QPlainTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/graphics.h"

namespace {

using Lines = std::vector<std::string>;

// The help memo's look: the whole working area, Times New Roman 16 px.
void shape_as_help(vcl::Memo& memo) {
  memo.setGeometry(0, 0, 533, 359);
  memo.setFont(vcl::font(QStringLiteral("Times New Roman"), 16));
}

std::string join(const Lines& lines) {
  std::string all;
  for (const std::string& line : lines) all += line;
  return all;
}

// Numbered words with single blanks between them and none at either end: words(3) gives "palavra0
// palavra1 palavra2".
std::string words(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += (i ? " " : "") + std::string("palavra") + std::to_string(i);
  return text;
}

// What the memo's own document layout puts on each screen line.
Lines screen_lines(vcl::Memo& memo) {
  auto* layout = qobject_cast<QPlainTextDocumentLayout*>(memo.document()->documentLayout());
  Lines lines;
  for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
    // The layout works out a block's lines on demand, so a block not yet painted may have none;
    // without this call lineCount could be 0 and the block would be missing from the result.
    layout->ensureBlockLayout(block);
    const QTextLayout* text = block.layout();
    for (int i = 0; i < text->lineCount(); ++i) {
      const QTextLine line = text->lineAt(i);
      // textStart counts from the start of the block, so it indexes the block's text directly.
      // toStdString gives UTF-8 while displayed_lines gives Windows-1252, so the two can be
      // compared only for ASCII texts, which the callers load.
      lines.push_back(block.text().mid(line.textStart(), line.textLength()).toStdString());
    }
  }
  return lines;
}

TEST(MemoDisplayedLines, AShortLineStaysOne) {
  vcl::Memo memo;
  shape_as_help(memo);
  memo.load_text("UN Unidade");
  EXPECT_EQ(memo.displayed_lines(), Lines{"UN Unidade"});
}

TEST(MemoDisplayedLines, ALineWiderThanTheMemoBreaksBetweenWords) {
  vcl::Memo memo;
  shape_as_help(memo);
  const std::string line = words(40);
  memo.load_text(line);
  const Lines pieces = memo.displayed_lines();
  ASSERT_GT(pieces.size(), 1u);
  // The pieces are joined with nothing between them, so this holds only if the blank at each break
  // stays in its piece.
  EXPECT_EQ(join(pieces), line);
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    // Each break follows a blank and leaves the next word whole.
    EXPECT_EQ(pieces[i].back(), ' ') << "piece " << i;
    EXPECT_NE(pieces[i + 1].front(), ' ') << "piece " << i + 1;
  }
}

TEST(MemoDisplayedLines, AWordWiderThanTheMemoBreaksInside) {
  vcl::Memo memo;
  shape_as_help(memo);
  // At 16 pixels, 300 W's are several times wider than the 533-pixel memo, and there is no blank
  // to break at.
  const std::string word(300, 'W');
  memo.load_text(word);
  const Lines pieces = memo.displayed_lines();
  ASSERT_GT(pieces.size(), 1u);
  EXPECT_EQ(join(pieces), word);
}

TEST(MemoDisplayedLines, BreakWhereTheMemoShowsTheBreaks) {
  vcl::Memo memo;
  shape_as_help(memo);
  memo.load_text(words(40) + "\r\n" + std::string(300, 'W') + "\r\ncurta");
  // Taken before the memo is shown. The same call after showing, and the layout's own lines, must
  // agree with it, so the breaks can't depend on the window being on screen.
  const Lines hidden = memo.displayed_lines();
  memo.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
  EXPECT_EQ(memo.displayed_lines(), hidden);
  EXPECT_EQ(screen_lines(memo), hidden);
}

TEST(MemoDisplayedLines, FollowTheMemoWidth) {
  vcl::Memo memo;
  shape_as_help(memo);
  const std::string line = words(20);
  memo.load_text(line);
  const std::size_t wide = memo.displayed_lines().size();
  // Only the width changes, from 533 to 200 pixels. The text isn't loaded again, so the breaks
  // have to come from the current width.
  memo.resize(200, 359);
  EXPECT_GT(memo.displayed_lines().size(), wide);
}

// One text to load and the lines expected back. bytes is a std::string so that it can hold a NUL,
// given with an explicit length where a plain literal would be cut short.
struct Loading {
  const char* name;
  std::string bytes;
  Lines lines;
};

class MemoLoading : public ::testing::TestWithParam<Loading> {};

// CR LF, a lone LF and a lone CR each end a line. A line end that closes the text starts no
// further displayed line, so "UN\r\n\r\n" gives "UN" and one empty line, not two.
TEST_P(MemoLoading, SplitsTheTextAsALoadedFile) {
  vcl::Memo memo;
  shape_as_help(memo);
  memo.load_text(GetParam().bytes);
  EXPECT_EQ(memo.displayed_lines(), GetParam().lines);
}

// The literals with \xE7 are split before the letter a because a hex escape takes in every hex
// digit that follows: "\xE7a" would be read as one escape, not as two characters.
INSTANTIATE_TEST_SUITE_P(
    Texts, MemoLoading,
    ::testing::Values(Loading{"CrLf", "UN Unidade\r\nCX Caixa\r\n", {"UN Unidade", "CX Caixa"}},
                      Loading{"LoneLf", "UN Unidade\nCX Caixa", {"UN Unidade", "CX Caixa"}},
                      Loading{"LoneCr", "UN Unidade\rCX Caixa", {"UN Unidade", "CX Caixa"}},
                      Loading{"EmptyLineKept", "UN\r\n\r\nCX\r\n", {"UN", "", "CX"}},
                      Loading{"OnlyOneLastEmptyLineLeftOut", "UN\r\n\r\n", {"UN", ""}},
                      Loading{"EmptyText", "", {}},
                      Loading{"NulEndsTheText", std::string("UN\r\nCX\0PC Peca", 14), {"UN", "CX"}},
                      Loading{"Windows1252Bytes",
                              "PC Pe\xE7"
                              "a\r\nCJ Conjunto \xC0",
                              {"PC Pe\xE7"
                               "a",
                               "CJ Conjunto \xC0"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LoadedText {
  const char* name;
  std::string bytes;
  const char* text;  // the memo's text, lines ending in LF
};

class MemoText : public ::testing::TestWithParam<LoadedText> {};

// The document keeps what displayed_lines leaves out: "UN\r\nCX\r\n" displays as two lines, but
// its text here is "UN\nCX\n", with the last line end still there.
TEST_P(MemoText, KeepsTheLastLineEndAsTheFileHasIt) {
  vcl::Memo memo;
  memo.load_text(GetParam().bytes);
  EXPECT_EQ(memo.toPlainText(), QString::fromLatin1(GetParam().text));
}

// A NUL cuts off all that follows it, a line end included: the five bytes U, N, NUL, CR, LF leave
// "UN" with no line end.
INSTANTIATE_TEST_SUITE_P(
    Texts, MemoText,
    ::testing::Values(LoadedText{"LastLineWithoutItsEnd", "UN\r\nCX", "UN\nCX"},
                      LoadedText{"LastLineWithItsEnd", "UN\r\nCX\r\n", "UN\nCX\n"},
                      LoadedText{"LoneCrsAsLineEnds", "UN\rCX\r", "UN\nCX\n"},
                      LoadedText{"EmptyLastLine", "UN\n\n", "UN\n\n"},
                      LoadedText{"OnlyALineEnd", "\r\n", "\n"},
                      LoadedText{"NulBeforeTheLineEnd", std::string("UN\0\r\n", 5), "UN"},
                      LoadedText{"EmptyText", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Memo, LoadingReplacesTheText) {
  vcl::Memo memo;
  memo.load_text("primeiro");
  memo.load_text("segundo");
  EXPECT_EQ(memo.displayed_lines(), Lines{"segundo"});
}

TEST(Memo, WithoutTabStopTakesTheFocusOnlyByClick) {
  vcl::Memo memo;
  EXPECT_EQ(memo.focusPolicy(), Qt::StrongFocus);
  // StrongFocus combines TabFocus and ClickFocus, so taking the tab stop away must leave exactly
  // ClickFocus.
  memo.set_tab_stop(false);
  EXPECT_EQ(memo.focusPolicy(), Qt::ClickFocus);
}

struct WindowsText {
  const char* name;
  std::string bytes;
  std::string text;
};

class MemoWindowsText : public ::testing::TestWithParam<WindowsText> {};

// The line ends of the loaded bytes are not remembered, and each break comes back as CR LF: the
// six bytes of "UN\rCX\r" return as the eight of "UN\r\nCX\r\n".
TEST_P(MemoWindowsText, CountsEveryLineBreakAsCrLf) {
  vcl::Memo memo;
  memo.load_text(GetParam().bytes);
  EXPECT_EQ(memo.text(), GetParam().text);
}

// Qt's toPlainText turns a no-break space into a plain blank, so the case with byte A0 would fail
// if the memo's text were taken from there unchanged.
INSTANTIATE_TEST_SUITE_P(Texts, MemoWindowsText,
                         ::testing::Values(WindowsText{"CrLf", "UN\r\nCX\r\n", "UN\r\nCX\r\n"},
                                           WindowsText{"LoneLf", "UN\nCX", "UN\r\nCX"},
                                           WindowsText{"LoneCr", "UN\rCX\r", "UN\r\nCX\r\n"},
                                           WindowsText{"NoBreakSpaceKept",
                                                       "A\xA0"
                                                       "B",
                                                       "A\xA0"
                                                       "B"},
                                           WindowsText{"NulEndsIt", std::string("UN\r\n\0CX", 7),
                                                       "UN\r\n"},
                                           WindowsText{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SelStart {
  const char* name;
  int offset;
  int position;  // in the document, which holds each line break as one character
};

class MemoSelStart : public ::testing::TestWithParam<SelStart> {};

// "AB" CR LF "CD": A 0, B 1, CR 2, LF 3, C 4, D 5, the end 6.
TEST_P(MemoSelStart, CountsTheLineBreakAsTwoCharacters) {
  vcl::Memo memo;
  memo.load_text("AB\r\nCD");
  memo.set_sel_start(GetParam().offset);
  EXPECT_EQ(memo.textCursor().position(), GetParam().position);
  EXPECT_FALSE(memo.textCursor().hasSelection());
}

// Offsets 3 and 4 both give position 3: from between CR and LF the insertion point goes to the
// start of the next line. After the break the document runs one behind, so 5 gives 4, and an
// offset past the end, such as 100, is held at the last position, 5.
INSTANTIATE_TEST_SUITE_P(Offsets, MemoSelStart,
                         ::testing::Values(SelStart{"Start", 0, 0}, SelStart{"EndOfALine", 2, 2},
                                           SelStart{"InsideTheBreak", 3, 3},
                                           SelStart{"AfterTheBreak", 4, 3},
                                           SelStart{"InTheNextLine", 5, 4}, SelStart{"End", 6, 5},
                                           SelStart{"BeyondTheEnd", 100, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MemoSelStart, InAnEmptyMemoStaysAtTheStart) {
  vcl::Memo memo;
  memo.load_text("");
  memo.set_sel_start(1480);
  EXPECT_EQ(memo.textCursor().position(), 0);
}

// A key to send and its two effects: the Windows-1252 characters the hook receives, empty when the
// key doesn't pass through it, and the text left in the memo.
struct MemoKey {
  const char* name;
  std::function<void(QWidget*)> press;
  std::string seen;
  std::string text_after;  // the memo's text after "ab" and this key
};

class MemoKeyPress : public ::testing::TestWithParam<MemoKey> {};

TEST_P(MemoKeyPress, SeesTheTypedCharacterBeforeTheMemoAppliesIt) {
  vcl::Memo memo;
  // Typed before the hook is set, so that seen holds only what the key under test sends.
  QTest::keyClicks(&memo, "ab");
  std::string seen;
  memo.OnKeyPress = [&](char& k) { seen.push_back(k); };
  GetParam().press(&memo);
  EXPECT_EQ(seen, GetParam().seen);
  EXPECT_EQ(memo.text(), GetParam().text_after);
}

// Gives back a key press to be sent later. It captures by value because the tables that use it are
// built when the tests are registered, long after which the press runs and these parameters are
// gone.
std::function<void(QWidget*)> click(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
  return [key, mods](QWidget* w) { QTest::keyClick(w, key, mods); };
}

// Keys that stand for a control character reach the hook as that character: Enter as CR, Ctrl+A as
// 1. Esc and Ctrl+A are seen but leave the text alone, while the arrow key, which types no
// character, isn't seen at all.
INSTANTIATE_TEST_SUITE_P(
    Keys, MemoKeyPress,
    ::testing::Values(MemoKey{"Letter", click(Qt::Key_C), "c", "abc"},
                      MemoKey{"Enter", click(Qt::Key_Return), "\r", "ab\r\n"},
                      MemoKey{"Esc", click(Qt::Key_Escape), "\x1B", "ab"},
                      MemoKey{"Backspace", click(Qt::Key_Backspace), "\b", "a"},
                      MemoKey{"CtrlA", click(Qt::Key_A, Qt::ControlModifier), "\x01", "ab"},
                      MemoKey{"ArrowBypassesIt", click(Qt::Key_Left), "", "ab"},
                      MemoKey{"AccentedLetter",
                              [](QWidget* w) {
                                // The event carries its character in the text alone, with no key
                                // code to go by. The hook must get the single byte E7, not the two
                                // bytes of the letter in UTF-8.
                                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown,
                                                    QStringLiteral("ç"), {});
                              },
                              "\xE7", "ab\xE7"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MemoKeyPress, ADroppedCharacterIsNotTyped) {
  vcl::Memo memo;
  memo.OnKeyPress = [](char& k) {
    // A hook drops a character by setting it to 0. Enter arrives as CR and is dropped the same
    // way, so no line break follows "ab".
    if (k == 'x' || k == '\r') k = 0;
  };
  QTest::keyClicks(&memo, "axb");
  QTest::keyClick(&memo, Qt::Key_Return);
  EXPECT_EQ(memo.text(), "ab");
}

TEST(MemoKeyPress, AReplacedCharacterIsTypedInstead) {
  vcl::Memo memo;
  memo.OnKeyPress = [](char& k) {
    // The hook gets the character by reference, and the memo types what it finds there afterwards.
    if (k == '.') k = ',';
  };
  QTest::keyClicks(&memo, "1.5");
  EXPECT_EQ(memo.text(), "1,5");
}

TEST(MemoKeyPress, InputMethodTextGoesThroughTheHook) {
  vcl::Memo memo;
  std::string seen;
  memo.OnKeyPress = [&](char& k) { seen.push_back(k); };
  // An input method delivers finished text in a commit string and not as a key press, so it enters
  // the memo by another path than keyClick. The hook must still see it, once, as byte E9.
  QInputMethodEvent composed;
  composed.setCommitString(QStringLiteral("é"));
  QCoreApplication::sendEvent(&memo, &composed);
  EXPECT_EQ(seen, "\xE9");
  EXPECT_EQ(memo.text(), "\xE9");
}

// A line of some 200,000 characters, words and blanks, and where the memo holds
// it: the toolkit lays out and paints a block of its document whole.
class MemoLongLine : public ::testing::Test {
 protected:
  void SetUp() override {
    shape_as_help(memo);
    memo.load_text("UN Unidade\r\n" + line + "\r\nCX Caixa");
  }

  // The blocks that hold the long line, the second block of the document on.
  std::vector<QTextBlock> pieces() const {
    std::vector<QTextBlock> blocks;
    // The first block is "UN Unidade" and the last "CX Caixa", so the walk starts at the second
    // block and stops before the one with no successor. It relies on each short line taking a
    // single block.
    for (QTextBlock b = memo.document()->begin().next(); b.isValid() && b.next().isValid();
         b = b.next())
      blocks.push_back(b);
    return blocks;
  }

  // Puts the insertion point at the start of the piece `n` of the long line.
  void to_piece(std::size_t n) {
    // at throws when the line has fewer pieces, which fails the test instead of reading past the
    // vector. A cursor made from a block stands at its start.
    QTextCursor cursor(pieces().at(n));
    memo.setTextCursor(cursor);
  }

  // Where the memo's text parts from the expected one, not the 200,000
  // characters of both.
  static ::testing::AssertionResult same_text(const std::string& shown,
                                              const std::string& expected) {
    if (shown == expected) return ::testing::AssertionSuccess();
    // Given both ends, mismatch stops at the end of the shorter text. If one text is the start of
    // the other, i is the shorter size, and substr accepts that and gives an empty string.
    const auto at = std::mismatch(shown.begin(), shown.end(), expected.begin(), expected.end());
    const std::size_t i = static_cast<std::size_t>(at.first - shown.begin());
    return ::testing::AssertionFailure()
           << "sizes " << shown.size() << " and " << expected.size() << ", first difference at "
           << i << ": \"" << shown.substr(i, 20) << "\" for \"" << expected.substr(i, 20) << '"';
  }

  // Declared before text, which is built from it, as members are initialized in order of
  // declaration. The 20,000 words make 248,889 characters: 140,000 letters, 88,890 digits and
  // 19,999 blanks. With at most 32,768 to a piece, that takes eight pieces or more.
  const std::string line = words(20'000);
  const std::string text = "UN Unidade\r\n" + line + "\r\nCX Caixa";
  vcl::Memo memo;
};

TEST_F(MemoLongLine, IsHeldInPiecesThatEndAfterABlank) {
  const std::vector<QTextBlock> blocks = pieces();
  ASSERT_GT(blocks.size(), 1u);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    SCOPED_TRACE(i);
    // QTextBlock::length also counts the block separator, hence the one taken off.
    EXPECT_LE(blocks[i].length() - 1, 32 * 1024);
    // The last piece ends with the line itself, in a word, so the blank is asked only of the
    // others.
    if (i + 1 < blocks.size()) {
      EXPECT_TRUE(blocks[i].text().endsWith(u' '));
    }
  }
}

TEST_F(MemoLongLine, KeepsTheTextAndItsLines) {
  EXPECT_TRUE(same_text(memo.text(), text));
  const Lines lines = memo.displayed_lines();
  // More than three lines means that at least two belong to the long line, between the short first
  // and last ones.
  ASSERT_GT(lines.size(), 3u);
  EXPECT_EQ(lines.front(), "UN Unidade");
  EXPECT_EQ(lines.back(), "CX Caixa");
  EXPECT_TRUE(same_text(join(Lines(lines.begin() + 1, lines.end() - 1)), line));
}

TEST_F(MemoLongLine, BreaksItsLinesWhereTheMemoShowsTheBreaks) {
  memo.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
  // screen_lines starts a new line at each block, so this holds only if displayed_lines also
  // breaks where one piece ends and the next begins.
  EXPECT_EQ(screen_lines(memo), memo.displayed_lines());
}

TEST_F(MemoLongLine, CountsNoCharacterBetweenItsPieces) {
  const std::size_t first = static_cast<std::size_t>(pieces()[0].length() - 1);
  // The 12 is "UN Unidade", ten characters, plus CR LF. The boundary between the pieces adds
  // nothing to the offset; if it were counted as a line break, the # would land two characters
  // early.
  const std::size_t offset = 12 + first + 5;  // five characters into the second piece
  memo.set_sel_start(static_cast<int>(offset));
  QTest::keyClicks(&memo, "#");
  EXPECT_TRUE(same_text(memo.text(), std::string(text).insert(offset, "#")));
}

// Each edit at the start of the second piece, and what it makes of the text,
// given as the offset of that start in the text.
struct PieceEdit {
  const char* name;
  std::function<void(QWidget*)> edit;
  std::function<std::string(std::string, std::size_t)> expected;
};

// MemoLongLine is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in the Test base a second time.
class MemoPieceEdits : public MemoLongLine, public ::testing::WithParamInterface<PieceEdit> {};

TEST_P(MemoPieceEdits, ActOnTheTextAsOneLine) {
  // Worked out before the edit, which may change the blocks.
  const std::size_t start = 12 + static_cast<std::size_t>(pieces()[0].length() - 1);
  to_piece(1);
  GetParam().edit(&memo);
  EXPECT_TRUE(same_text(memo.text(), GetParam().expected(text, start)));
}

INSTANTIATE_TEST_SUITE_P(
    Edits, MemoPieceEdits,
    ::testing::Values(PieceEdit{"BackspaceTakesTheBlankBefore", click(Qt::Key_Backspace),
                                [](std::string t, std::size_t at) { return t.erase(at - 1, 1); }},
                      PieceEdit{"DeleteAtThePieceEndTakesTheCharacterAfter",
                                [](QWidget* w) {
                                  // Left crosses the boundary and no character, so the insertion
                                  // point keeps its offset in the text but now stands at the end
                                  // of the first piece. The two Deletes then take the first two
                                  // characters of the second piece.
                                  QTest::keyClick(w, Qt::Key_Left);
                                  QTest::keyClick(w, Qt::Key_Delete);
                                  QTest::keyClick(w, Qt::Key_Delete);
                                },
                                [](std::string t, std::size_t at) { return t.erase(at, 2); }},
                      PieceEdit{"EnterBreaksTheLineThere", click(Qt::Key_Return),
                                [](std::string t, std::size_t at) { return t.insert(at, "\r\n"); }},
                      PieceEdit{"EnterAtThePieceEndBreaksTheLineThere",
                                [](QWidget* w) {
                                  // At the end of the first piece Enter must give the same text as
                                  // at the start of the second, with a single CR LF at that
                                  // offset.
                                  QTest::keyClick(w, Qt::Key_Left);
                                  QTest::keyClick(w, Qt::Key_Return);
                                },
                                [](std::string t, std::size_t at) { return t.insert(at, "\r\n"); }},
                      PieceEdit{
                          "BackspaceJoinsTheNextLineToTheLastPiece",
                          [](QWidget* w) {
                            // Ctrl+End and Home lead to the start of "CX Caixa", where Backspace
                            // removes the CR LF before it. That pair starts ten characters from
                            // the end of the text: eight for the last line and two for itself.
                            QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier);
                            QTest::keyClick(w, Qt::Key_Home);
                            QTest::keyClick(w, Qt::Key_Backspace);
                          },
                          [](std::string t, std::size_t) { return t.erase(t.size() - 10, 2); }},
                      PieceEdit{"CutAndPasteGiveTheTextBack",
                                [](QWidget* w) {
                                  // The selection runs back over the boundary, so the cut takes
                                  // the boundary along with the text, and pasting must not turn it
                                  // into a line break.
                                  QTest::keyClick(w, Qt::Key_Left, Qt::ShiftModifier);
                                  QTest::keyClick(w, Qt::Key_Left, Qt::ShiftModifier);
                                  QTest::keyClick(w, Qt::Key_X, Qt::ControlModifier);
                                  QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
                                },
                                [](std::string t, std::size_t) { return t; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemoLongLine, CopiesNoLineBreakBetweenItsPieces) {
  const QTextBlock second = pieces()[1];
  QTextCursor cursor(second);
  // The separator between the blocks is at position() - 1, so the selection from -3 to +2 holds
  // the last two characters of the first piece, the separator and the first two of the second. The
  // clipboard must get the four characters without the separator.
  cursor.setPosition(second.position() - 3);
  cursor.setPosition(second.position() + 2, QTextCursor::KeepAnchor);
  memo.setTextCursor(cursor);
  QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
  const QString expected = second.previous().text().right(2) + second.text().left(2);
  EXPECT_EQ(QApplication::clipboard()->text(), expected);
}

}  // namespace
