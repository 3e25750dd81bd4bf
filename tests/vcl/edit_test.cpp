/*
 * Exercises vcl::Edit through simulated keys, input method events, the clipboard, direct
 * assignment and focus changes. A typed character goes to OnKeyPress first, which may replace it
 * or drop it by setting it to 0; what is left is turned into upper case if that is switched on,
 * enters the text, and OnChange runs. Many tests are tables whose rows carry a Press, a stored
 * action that is run on a fresh edit. The clipboard is shared by all of them, so a test that
 * pastes fills it first.
 */
#include "platform/vcl/edit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace {

using Press = std::function<void(QWidget*)>;

// Types text the way a keyboard or an input method delivers it: one key
// event per character, carrying that character.
void type(QWidget* w, const QString& text) {
  // Key_unknown leaves the edit nothing but the event's text to go by. The loop sends one event
  // per UTF-16 unit, which is one per character for the texts used here.
  for (QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), {});
}

// The key and modifiers are captured by value, because the returned action is kept in a table and
// run long after this call has ended.
Press key(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
  return [k, mods](QWidget* w) { QTest::keyClick(w, k, mods); };
}

Press text(const QString& s) {
  return [s](QWidget* w) { type(w, s); };
}

QClipboard& clipboard() { return *QGuiApplication::clipboard(); }

// An edit whose text is `start` with the cursor at `cursor`; OnChange counted.
struct Counted {
  // OnChange is attached last, so the starting text is not counted and changes begins at 0. A
  // negative cursor leaves it where set_bytes put it.
  explicit Counted(const std::string& start = {}, int cursor = -1) {
    edit.set_bytes(start);
    if (cursor >= 0) edit.setCursorPosition(cursor);
    edit.OnChange = [this] { ++changes; };
  }
  vcl::Edit edit;
  int changes = 0;
};

TEST(EditChange, RunsOnceForEachTypedCharacter) {
  Counted c;
  QTest::keyClicks(&c.edit, "abc");
  EXPECT_EQ(c.edit.bytes(), "abc");
  EXPECT_EQ(c.changes, 3);
}

TEST(EditChange, RunsInsideTheAssignmentOfADifferentText) {
  vcl::Edit edit;
  std::vector<std::string> seen;
  // The handler reads the edit itself, so this also shows that the new text is already in place
  // when OnChange runs. No events are processed in between: the call comes from within the
  // assignment.
  edit.OnChange = [&] { seen.push_back(edit.bytes()); };
  edit.set_bytes("12,5000");
  ASSERT_EQ(seen, std::vector<std::string>{"12,5000"});
  edit.setText(QStringLiteral("marca"));
  EXPECT_EQ(seen, (std::vector<std::string>{"12,5000", "marca"}));
}

TEST(EditChange, AssigningTheTextItHoldsRunsNothing) {
  Counted c("0,0000");
  c.edit.set_bytes("0,0000");
  c.edit.setText(QStringLiteral("0,0000"));
  EXPECT_EQ(c.changes, 0);
}

TEST(EditChange, AssigningInLowerCaseWhatAnUpperCaseEditHoldsRunsNothing) {
  vcl::Edit edit;
  edit.set_upper_case(true);
  edit.set_bytes("ABC");
  int changes = 0;
  edit.OnChange = [&] { ++changes; };
  // "abc" becomes "ABC" before it counts as different or not, and that is what the edit already
  // holds.
  edit.set_bytes("abc");
  EXPECT_EQ(edit.bytes(), "ABC");
  EXPECT_EQ(changes, 0);
}

TEST(EditChange, NestedAssignmentInsideTheHandlerRunsItOnceMore) {
  vcl::Edit edit;
  std::vector<std::string> seen;
  // The first run records "1" and assigns again, which enters the handler a second time with
  // "1,0000". That text is not "1", so the nesting ends there.
  edit.OnChange = [&] {
    seen.push_back(edit.bytes());
    if (edit.bytes() == "1") edit.set_bytes("1,0000");
  };
  edit.set_bytes("1");
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "1,0000"}));
  EXPECT_EQ(edit.bytes(), "1,0000");
}

// One row: the edit starts with the text and cursor given, and after the press must hold `after`
// with OnChange run `changes` times.
struct EditingKey {
  const char* name;
  std::string start;
  int cursor;
  Press press;
  std::string after;
  int changes;
};

TEST(EditChange, EachEditingKeyRunsItOnce) {
  const std::vector<EditingKey> keys = {
      {"Backspace", "abc", 3, key(Qt::Key_Backspace), "ab", 1},
      {"Delete", "abc", 0, key(Qt::Key_Delete), "bc", 1},
      {"Shift+Insert pastes", "ab", 2, key(Qt::Key_Insert, Qt::ShiftModifier), "abXY", 1},
      {"Ctrl+V pastes", "ab", 0, key(Qt::Key_V, Qt::ControlModifier), "XYab", 1},
      {"a typed character, then Ctrl+Z undoes it", "ab", 2,
       [](QWidget* w) {
         // Typing makes "abc" and the undo brings back "ab". Each is a change of its own, hence 2
         // in this row.
         QTest::keyClick(w, 'c');
         QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
       },
       "ab", 2},
  };
  for (const EditingKey& k : keys) {
    SCOPED_TRACE(k.name);
    clipboard().setText(QStringLiteral("XY"));
    Counted c(k.start, k.cursor);
    k.press(&c.edit);
    EXPECT_EQ(c.edit.bytes(), k.after);
    EXPECT_EQ(c.changes, k.changes);
  }
}

TEST(EditChange, CuttingTheSelectionRunsItOnce) {
  Counted c("abc");
  // The arguments are start and length: from position 1, two characters, so "bc" is cut and "a"
  // remains.
  c.edit.setSelection(1, 2);
  QTest::keyClick(&c.edit, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(c.edit.bytes(), "a");
  EXPECT_EQ(clipboard().text(), QStringLiteral("bc"));
  EXPECT_EQ(c.changes, 1);
}

struct TypedCharacter {
  const char* name;
  Press press;
  char byte;
};

TEST(EditKeyPress, SeesEachTypedCharacterAsItsWindows1252Byte) {
  // Ctrl with a letter arrives as the letter's place in the alphabet: C is 3, V is 22 (0x16), X is
  // 24 (0x18) and Z is 26 (0x1A). The euro sign is U+20AC in Unicode but the single byte 0x80
  // here, so the expected values are Windows-1252 and not Latin-1.
  const std::vector<TypedCharacter> characters = {
      {"letter", key(Qt::Key_A), 'a'},
      {"capital letter", text("Q"), 'Q'},
      {"digit", key(Qt::Key_7), '7'},
      {"space", key(Qt::Key_Space), ' '},
      {"c cedilla", text(QStringLiteral("ç")), '\xE7'},
      {"euro sign", text(QStringLiteral("€")), '\x80'},
      {"Backspace", key(Qt::Key_Backspace), '\x08'},
      {"Enter", key(Qt::Key_Return), '\x0D'},
      {"keypad Enter", key(Qt::Key_Enter, Qt::KeypadModifier), '\x0D'},
      {"Esc", key(Qt::Key_Escape), '\x1B'},
      {"Ctrl+C", key(Qt::Key_C, Qt::ControlModifier), '\x03'},
      {"Ctrl+V", key(Qt::Key_V, Qt::ControlModifier), '\x16'},
      {"Ctrl+X", key(Qt::Key_X, Qt::ControlModifier), '\x18'},
      {"Ctrl+Z", key(Qt::Key_Z, Qt::ControlModifier), '\x1A'},
  };
  for (const TypedCharacter& c : characters) {
    SCOPED_TRACE(c.name);
    vcl::Edit edit;
    std::string seen;
    edit.OnKeyPress = [&](char& k) { seen.push_back(k); };
    c.press(&edit);
    // Comparing with a string of exactly one byte also fails if the hook runs twice for one key or
    // not at all.
    EXPECT_EQ(seen, std::string(1, c.byte));
  }
}

struct PlainKey {
  const char* name;
  Press press;
  std::string after;
  int cursor_after;
  QString clipboard_after;
};

TEST(EditKeyPress, KeysThatTypeNothingBypassItAndActAsInAnyEdit) {
  // Each starts on "abcd" with "bc" selected and "XY" on the clipboard.
  const std::vector<PlainKey> keys = {
      {"Delete", key(Qt::Key_Delete), "ad", 1, "XY"},
      {"Left", key(Qt::Key_Left), "abcd", 2, "XY"},
      {"Home", key(Qt::Key_Home), "abcd", 0, "XY"},
      {"End", key(Qt::Key_End), "abcd", 4, "XY"},
      {"Shift+Insert pastes", key(Qt::Key_Insert, Qt::ShiftModifier), "aXYd", 3, "XY"},
      {"Ctrl+Insert copies", key(Qt::Key_Insert, Qt::ControlModifier), "abcd", 3, "bc"},
      {"Shift+Delete cuts", key(Qt::Key_Delete, Qt::ShiftModifier), "ad", 1, "bc"},
  };
  for (const PlainKey& k : keys) {
    SCOPED_TRACE(k.name);
    clipboard().setText(QStringLiteral("XY"));
    vcl::Edit edit;
    edit.set_bytes("abcd");
    // Selects "bc" and leaves the cursor at 3. Left then goes to 2, not to the selection's start
    // at 1, and pasting "XY" over the selection ends at 1 + 2 = 3.
    edit.setSelection(1, 2);
    int hooked = 0;
    // The hook would drop whatever it is given, so an editing key that wrongly passed through it
    // would show up in the text as well as in the count.
    edit.OnKeyPress = [&](char& c) {
      ++hooked;
      c = 0;
    };
    k.press(&edit);
    EXPECT_EQ(hooked, 0);
    EXPECT_EQ(edit.bytes(), k.after);
    EXPECT_EQ(edit.cursorPosition(), k.cursor_after);
    EXPECT_EQ(clipboard().text(), k.clipboard_after);
  }
}

struct DroppedKey {
  const char* name;
  Press press;
};

// The selection and the filled clipboard give every key here something to do: without the drop,
// each would change the text or the clipboard.
TEST(EditKeyPress, ADroppedCharacterIsNotApplied) {
  const std::vector<DroppedKey> keys = {
      {"letter", key(Qt::Key_A)},
      {"Backspace", key(Qt::Key_Backspace)},
      {"Ctrl+V does not paste", key(Qt::Key_V, Qt::ControlModifier)},
      {"Ctrl+X does not cut", key(Qt::Key_X, Qt::ControlModifier)},
      {"Ctrl+C does not copy", key(Qt::Key_C, Qt::ControlModifier)},
  };
  for (const DroppedKey& k : keys) {
    SCOPED_TRACE(k.name);
    clipboard().setText(QStringLiteral("XY"));
    Counted c("abcd");
    c.edit.setSelection(1, 2);
    c.edit.OnKeyPress = [](char& ch) { ch = 0; };
    k.press(&c.edit);
    EXPECT_EQ(c.edit.bytes(), "abcd");
    EXPECT_EQ(clipboard().text(), QStringLiteral("XY"));
    EXPECT_EQ(c.changes, 0);
  }
}

TEST(EditKeyPress, ADroppedCtrlZDoesNotUndo) {
  vcl::Edit edit;
  QTest::keyClicks(&edit, "ab");
  edit.OnKeyPress = [](char& ch) {
    if (ch == '\x1A') ch = 0;
  };
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit.bytes(), "ab");
  // With the hook gone the same key does undo, which proves that there was something to undo
  // before. How much one undo takes back is left open, so the text is only required to differ.
  edit.OnKeyPress = nullptr;
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_NE(edit.bytes(), "ab");
}

TEST(EditKeyPress, AReplacedCharacterIsTypedInstead) {
  Counted c("12");
  c.edit.setCursorPosition(2);
  // The hook gets the character by reference. The '.' is written as ',' while '5' passes
  // unchanged, so "12" becomes "12,5" with two changes.
  c.edit.OnKeyPress = [](char& ch) {
    if (ch == '.') ch = ',';
  };
  QTest::keyClicks(&c.edit, ".5");
  EXPECT_EQ(c.edit.bytes(), "12,5");
  EXPECT_EQ(c.changes, 2);
}

TEST(EditKeyPress, ACharacterThatWindows1252CannotHoldCannotBeTyped) {
  Counted c;
  std::string seen;
  c.edit.OnKeyPress = [&](char& k) { seen.push_back(k); };
  // Neither Ω nor ł has a Windows-1252 byte, so they are refused before the hook: it sees just
  // "ab", and OnChange runs twice for four characters.
  type(&c.edit, QStringLiteral("aΩłb"));
  EXPECT_EQ(seen, "ab");
  EXPECT_EQ(c.edit.text(), QStringLiteral("ab"));
  EXPECT_EQ(c.changes, 2);
}

// What a dead key or a compose sequence delivers: committed text.
void compose(QWidget* w, const QString& committed) {
  // Committed text comes as an input method event and not as a key press, so it enters the edit by
  // another road that has to apply the same rules.
  QInputMethodEvent e;
  e.setCommitString(committed);
  QApplication::sendEvent(w, &e);
}

TEST(EditKeyPress, SeesCharactersComposedWithDeadKeys) {
  Counted c;
  std::string seen;
  c.edit.OnKeyPress = [&](char& k) {
    seen.push_back(k);
    if (k == '\xE9') k = 0;
  };
  // The three take different ends: ã (0xE3) is seen and kept, é (0xE9) is seen and dropped by the
  // hook, and ǹ has no Windows-1252 byte and is not seen. One change remains.
  compose(&c.edit, QStringLiteral("ã"));
  compose(&c.edit, QStringLiteral("é"));
  compose(&c.edit, QStringLiteral("ǹ"));
  EXPECT_EQ(seen, "\xE3\xE9");
  EXPECT_EQ(c.edit.bytes(), "\xE3");
  EXPECT_EQ(c.changes, 1);
}

TEST(EditUpperCase, TurnsComposedCharactersIntoUpperCase) {
  vcl::Edit edit;
  edit.set_upper_case(true);
  compose(&edit, QStringLiteral("õ"));
  EXPECT_EQ(edit.bytes(), "\xD5");
}

struct UpperCaseCase {
  const char* name;
  QString typed;
  std::string shown;  // Windows-1252 bytes
};

TEST(EditUpperCase, TurnsEveryTypedCharacterIntoUpperCase) {
  // No fixed offset between small and capital bytes covers these rows: ç goes from 0xE7 to 0xC7, š
  // from 0x9A to 0x8A, but ÿ from 0xFF to 0x9F. The sharp s and the micro sign have no one-byte
  // capital in Windows-1252, so they stay as typed.
  const std::vector<UpperCaseCase> cases = {
      {"plain letters", QStringLiteral("marca x"), "MARCA X"},
      {"accented letters", QStringLiteral("maçã éíóúâêô"),
       "MA\xC7\xC3 \xC9\xCD\xD3\xDA\xC2\xCA\xD4"},
      {"letters of the 0x80 row", QStringLiteral("šœžÿ"), "\x8A\x8C\x8E\x9F"},
      {"sharp s and micro sign have no capital of their own", QStringLiteral("ßµ"), "\xDF\xB5"},
      {"digits and signs stay", QStringLiteral("12,5-/"), "12,5-/"},
  };
  for (const UpperCaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    vcl::Edit edit;
    edit.set_upper_case(true);
    type(&edit, c.typed);
    EXPECT_EQ(edit.bytes(), c.shown);
  }
}

TEST(EditUpperCase, TurnsAssignedAndPastedTextIntoUpperCase) {
  vcl::Edit edit;
  edit.set_upper_case(true);
  edit.set_bytes("a\xE7\xFA");
  EXPECT_EQ(edit.bytes(), "A\xC7\xDA");
  edit.setText(QStringLiteral("xyz"));
  EXPECT_EQ(edit.bytes(), "XYZ");
  clipboard().setText(QStringLiteral("cola"));
  // Moves the cursor to the end without selecting, so the paste is appended to "XYZ" instead of
  // replacing part of it.
  edit.end(false);
  QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(edit.bytes(), "XYZCOLA");
}

// The conversion comes after the hook, so a handler that compares letters has to expect lower case
// even in an upper case edit.
TEST(EditUpperCase, TheHookSeesTheCharacterAsTyped) {
  vcl::Edit edit;
  edit.set_upper_case(true);
  std::string seen;
  edit.OnKeyPress = [&](char& k) { seen.push_back(k); };
  QTest::keyClicks(&edit, "ab");
  EXPECT_EQ(seen, "ab");
  EXPECT_EQ(edit.bytes(), "AB");
}

TEST(EditUpperCase, CanBeSwitchedOff) {
  vcl::Edit edit;
  edit.set_upper_case(true);
  ASSERT_TRUE(edit.upper_case());
  edit.set_upper_case(false);
  EXPECT_FALSE(edit.upper_case());
  edit.set_bytes("abc");
  EXPECT_EQ(edit.bytes(), "abc");
}

// QLineEdit shows a line break and every control character but Tab as a
// blank; the edit holds that blank, so what it shows is what it holds.
TEST(EditText, HoldsEachLineBreakAndControlCharacterAsTheBlankItShows) {
  // In the row of other control characters the literal is split before the last B, since B is a
  // hexadecimal digit and would otherwise be read as part of the escape \x1B.
  const struct {
    const char* name;
    QString given;
    std::string held;
  } cases[] = {
      {"LF", QStringLiteral("A\nB"), "A B"},
      {"CR", QStringLiteral("A\rB"), "A B"},
      {"CR LF is one line break", QStringLiteral("A\r\nB"), "A B"},
      {"LF CR is two", QStringLiteral("A\n\rB"), "A  B"},
      {"a line end at the end", QStringLiteral("ALFA\r\n"), "ALFA "},
      {"Tab stays", QStringLiteral("B\tC"), "B\tC"},
      {"other control characters",
       QString::fromLatin1("A\x01\x1A\x1B"
                           "B"),
       "A   B"},
      {"a text without any", QStringLiteral("12,5 X"), "12,5 X"},
  };
  // The ways a text with line breaks can get in; each must give the same result, so the clean-up
  // cannot sit in the key handling alone.
  const struct {
    const char* name;
    std::function<void(vcl::Edit&, const QString&)> put;
  } roads[] = {
      {"Shift+Insert",
       [](vcl::Edit& edit, const QString& given) {
         clipboard().setText(given);
         QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
       }},
      {"Ctrl+V",
       [](vcl::Edit& edit, const QString& given) {
         clipboard().setText(given);
         QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
       }},
      {"the context menu's paste",
       [](vcl::Edit& edit, const QString& given) {
         clipboard().setText(given);
         edit.paste();
       }},
      {"an assignment", [](vcl::Edit& edit, const QString& given) { edit.setText(given); }},
  };
  // Runs all 2 x 4 x 8 combinations. The texts contain no small letters, so the same expected
  // bytes hold with upper case on and off.
  for (bool upper : {false, true}) {
    for (const auto& road : roads) {
      for (const auto& c : cases) {
        SCOPED_TRACE(std::string(road.name) + ", " + c.name + (upper ? ", upper case" : ""));
        Counted counted;
        counted.edit.set_upper_case(upper);
        road.put(counted.edit, c.given);
        EXPECT_EQ(counted.edit.bytes(), c.held);
        EXPECT_EQ(counted.edit.displayText(), counted.edit.text());
        // One change for the whole text: neither replacing the control characters nor turning it
        // into upper case may run OnChange a second time.
        EXPECT_EQ(counted.changes, 1);
      }
    }
  }
}

TEST(EditText, IsWindows1252Bytes) {
  vcl::Edit edit;
  // The bytes 0x80, 0xE7 and 0xE3 are the euro sign, ç and ã; reading them back has to give the
  // same bytes.
  edit.set_bytes("\x80 \xE7\xE3o");
  EXPECT_EQ(edit.text(), QStringLiteral("€ ção"));
  EXPECT_EQ(edit.bytes(), "\x80 \xE7\xE3o");
}

TEST(EditText, HasNoLengthLimit) {
  vcl::Edit edit;
  // Well above 32767, the length at which a QLineEdit cuts its text unless told otherwise.
  const std::string long_text(100000, 'x');
  edit.set_bytes(long_text);
  EXPECT_EQ(edit.bytes().size(), long_text.size());
}

// A shown, active window with two edits, so the focus really moves.
class EditFocus : public ::testing::Test {
 protected:
  void SetUp() override {
    first.setParent(&window);
    second.setParent(&window);
    first.setGeometry(0, 0, 100, 20);
    second.setGeometry(0, 30, 100, 20);
    second.set_bytes("abcdef");
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first.setFocus();
    // Clears the selection and puts the cursor inside the text, so a selection found later comes
    // from the focus change under test.
    second.setSelection(0, 0);
    second.setCursorPosition(2);
  }

  bool whole_text_selected() const { return second.selectedText() == QStringLiteral("abcdef"); }

  // Declared before the edits, so they are destroyed first and leave their parent; the window
  // would otherwise try to delete members it did not allocate.
  QWidget window;
  vcl::Edit first;
  vcl::Edit second;
};

TEST_F(EditFocus, TabSelectsTheWholeText) {
  QTest::keyClick(&first, Qt::Key_Tab);
  ASSERT_TRUE(second.hasFocus());
  EXPECT_TRUE(whole_text_selected());
}

TEST_F(EditFocus, TheProgramGivingTheFocusSelectsTheWholeText) {
  second.setFocus();
  ASSERT_TRUE(second.hasFocus());
  EXPECT_TRUE(whole_text_selected());
}

TEST_F(EditFocus, AMouseClickDoesNotSelect) {
  // The focus arrives with the mouse as its reason, and the click sets the cursor, so selecting
  // the whole text here would undo what the user pointed at.
  QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(2, 10));
  ASSERT_TRUE(second.hasFocus());
  EXPECT_FALSE(second.hasSelectedText());
}

TEST_F(EditFocus, TheFocusComingBackWithItsWindowKeepsTheSelection) {
  second.setFocus();
  second.setSelection(1, 2);
  // The events are sent by hand with the reason that a window switch gives, so the test does not
  // depend on a second window or a window manager.
  QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(&second, &out);
  QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(&second, &in);
  EXPECT_EQ(second.selectedText(), QStringLiteral("bc"));
}

// The same reason as in the test before, but this edit has not had the focus yet and has no
// earlier selection to keep.
TEST_F(EditFocus, TheFirstFocusThroughItsWindowSelectsTheWholeText) {
  QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(&second, &in);
  EXPECT_TRUE(whole_text_selected());
}

TEST_F(EditFocus, TheWindowsShortcutRunsBeforeTheEditsOwnKey) {
  QAction menu_item(&window);
  menu_item.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  window.addAction(&menu_item);
  int runs = 0;
  QObject::connect(&menu_item, &QAction::triggered, [&] { ++runs; });
  int hooked = 0;
  second.OnKeyPress = [&](char&) { ++hooked; };
  clipboard().setText(QStringLiteral("before"));
  // Taking the focus selects the whole text, so if the edit handled Ctrl+C itself, "abcdef" would
  // replace "before" on the clipboard.
  second.setFocus();
  QTest::keyClick(&second, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(hooked, 0);
  EXPECT_EQ(clipboard().text(), QStringLiteral("before"));
}

TEST_F(EditFocus, AKeyNoShortcutTakesStillReachesTheEdit) {
  QAction menu_item(&window);
  menu_item.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  menu_item.setEnabled(false);
  window.addAction(&menu_item);
  std::string seen;
  second.OnKeyPress = [&](char& k) { seen.push_back(k); };
  second.setFocus();
  QTest::keyClick(&second, Qt::Key_S, Qt::ControlModifier);
  clipboard().setText(QStringLiteral("XY"));
  QTest::keyClick(&second, Qt::Key_V, Qt::ControlModifier);
  // Ctrl+S arrives as 0x13, S being letter 19, since a disabled action does not take its shortcut.
  // It leaves the selection alone, so the paste after it replaces all of "abcdef" with "XY".
  EXPECT_EQ(seen, "\x13\x16");
  EXPECT_EQ(second.bytes(), "XY");
}

}  // namespace
