#include "supplier/ufrmforn.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <string>
#include <vector>

#include "platform/vcl/application.h"
#include "support/scripted_modals.h"

namespace {

// The texts are compared whole, so a change of wording or accent in the dialog must be made here
// too.
const QString kNeedSupplier = QStringLiteral("É necessário um fornecedor");
const QString kNeedNumber = QStringLiteral("É necessário um CNPJ/CPF válido");
// Both numbers have right check digits, so a test that uses them can fail only for another reason.
const std::string kCpf = "72943648345";
const std::string kCnpj = "78021746000179";

// Types text one key event per character, as an input method delivers it.
void type(QWidget* w, const QString& text) {
  // The text travels in the event itself with an unknown key code, so accented letters need no key
  // of their own.
  for (QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), {});
}

// The dialog on screen and active, with every box answered by a script.
class SupplierDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // Message boxes take their caption from this title, which a later test compares.
    vcl::set_application_title(QStringLiteral("Tamirel"));
    dialog.show();
    dialog.activateWindow();
    // Keyboard focus exists only in an active window; without this wait the focus tests would
    // depend on timing. A failure here skips the test's body.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }

  // Gives the texts in the order the boxes were asked for, so comparing the list also proves that
  // no further box appeared.
  std::vector<QString> texts_shown() const {
    std::vector<QString> texts;
    for (const vcl::MessageRequest& m : modals.messages) texts.push_back(m.text);
    return texts;
  }

  // Still open and undecided.
  bool open() const { return dialog.isVisible() && dialog.result() == vcl::mrNone; }

  // Declared before the dialog, so it is built first and destroyed last and is there for the
  // dialog's whole life.
  ScriptedModals modals;
  TfrmForn dialog;
};

struct Component {
  QWidget* widget;
  QString text;
  QRect geometry;
  bool visible;
};

// The hidden btnOk is part of the design, while the button that reads "OK" is btnTesta, the one
// the other tests press.
TEST_F(SupplierDialog, HasTheDesignedComponents) {
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Cadastro Fornecedor"));
  const std::vector<Component> components = {
      {dialog.Label2, QStringLiteral("Nome Fornecedor: "), QRect(20, 32, 92, 13), true},
      {dialog.edtForn, QString(), QRect(130, 29, 252, 21), true},
      {dialog.Label1, QStringLiteral("CNPJ / CPF:"), QRect(20, 91, 58, 13), true},
      {dialog.edtCNPJ, QString(), QRect(130, 88, 121, 21), true},
      {dialog.btnOk, QStringLiteral("btnOk"), QRect(168, 160, 67, 25), false},
      {dialog.btnCancelar, QStringLiteral("Cancelar"), QRect(277, 160, 105, 25), true},
      {dialog.btnTesta, QStringLiteral("OK"), QRect(20, 160, 105, 25), true},
  };
  for (const Component& c : components) {
    SCOPED_TRACE(c.widget->objectName().toStdString());
    // Labels are checked apart because their width depends on the font at hand; the other controls
    // must match exactly.
    if (qobject_cast<QLabel*>(c.widget)) {
      // A caption keeps its place and grows only when the face needs more room.
      EXPECT_EQ(c.widget->pos(), c.geometry.topLeft());
      EXPECT_EQ(c.widget->height(), c.geometry.height());
      EXPECT_GE(c.widget->width(), c.geometry.width());
      // Room for the whole caption, measured in the label's own font, so nothing is cut off.
      EXPECT_GE(c.widget->width(), c.widget->fontMetrics().horizontalAdvance(c.text));
    } else {
      EXPECT_EQ(c.widget->geometry(), c.geometry);
    }
    EXPECT_EQ(c.widget->isVisible(), c.visible);
    // Labels, fields and buttons all have a Qt property named text, so one line reads them through
    // QWidget.
    EXPECT_EQ(c.widget->property("text").toString(), c.text);
    EXPECT_EQ(c.widget->font().pixelSize(), 11);
    EXPECT_TRUE(c.widget->toolTip().isEmpty());
  }
  EXPECT_EQ(dialog.font().family(), QStringLiteral("Tahoma"));
}

TEST_F(SupplierDialog, HasNoSystemMenuAndNoTitleBarButtons) {
  const Qt::WindowFlags flags = dialog.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);
  EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
}

// The owner sits in the top left corner with its centre near (100, 50), so a dialog centred on it,
// as Qt does by default, would miss the middle of an ordinary screen by far more than the 20
// pixels allowed.
TEST(SupplierDialogPlace, IsCentredOnTheDesktopEvenWithAnOwner) {
  QWidget owner;
  owner.setGeometry(0, 0, 200, 100);
  TfrmForn dialog(&owner);
  dialog.show();
  const QPoint desktop_centre = QGuiApplication::primaryScreen()->availableGeometry().center();
  // The frame around it is the window system's, so only roughly.
  EXPECT_LE((dialog.frameGeometry().center() - desktop_centre).manhattanLength(), 20);
  // Having a parent must not turn the dialog into a child drawn inside it.
  EXPECT_TRUE(dialog.isWindow());
}

TEST_F(SupplierDialog, OpensWithTheFocusInTheNameField) {
  EXPECT_EQ(QApplication::focusWidget(), dialog.edtForn);
}

TEST_F(SupplierDialog, TabMovesNameNumberCancelarOk) {
  // Starts after the name field, which has the focus on opening, and ends there again, so the
  // wrap-around is tested too. The hidden btnOk takes no part.
  const std::vector<QWidget*> order = {dialog.edtCNPJ, dialog.btnCancelar, dialog.btnTesta,
                                       dialog.edtForn};
  for (QWidget* next : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }
  // Going back from the first field wraps to the last stop.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), dialog.btnTesta);
}

// What is put in the two fields and the messages that one press of OK must bring.
struct Entry {
  const char* name;
  std::string fornecedor;
  std::string numero;
  std::vector<QString> messages;
};

// Just one message comes per press: with both fields wrong the name's is shown and the number is
// not reached. A name of blanks and control characters counts as empty, but the single byte 0xC9
// is a name, so that row goes on to the number's message.
TEST_F(SupplierDialog, OkTestsTheNameFirstThenTheNumber) {
  const std::vector<Entry> entries = {
      {"empty name, valid number", "", kCpf, {kNeedSupplier}},
      {"empty name, invalid number", "", "123", {kNeedSupplier}},
      {"name of blanks only", "   ", kCnpj, {kNeedSupplier}},
      {"name of blanks and control characters", " \t\x01 ", kCnpj, {kNeedSupplier}},
      {"name of one letter above 127", "\xc9", "123", {kNeedNumber}},
      {"empty number", "Ana", "", {kNeedNumber}},
      {"number of 10 digits", "Ana", "7294364834", {kNeedNumber}},
      {"number of 12 digits", "Ana", "729436483450", {kNeedNumber}},
      {"number of 13 digits", "Ana", "7802174600017", {kNeedNumber}},
      {"number of 15 digits", "Ana", "780217460001790", {kNeedNumber}},
      {"CNPJ with its punctuation", "Ana", "78.021.746/0001-79", {kNeedNumber}},
      {"CPF with a comma typed among its digits", "Ana", "729436,48345", {kNeedNumber}},
      {"CPF with its last check digit changed", "Ana", "72943648346", {kNeedNumber}},
  };
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.name);
    // One dialog and one record serve all rows, so the messages of the row before must go first.
    modals.messages.clear();
    dialog.edtForn->set_bytes(e.fornecedor);
    dialog.edtCNPJ->set_bytes(e.numero);
    // The field holds a control character other than Tab as a blank.
    const std::string fornecedor = dialog.edtForn->bytes();
    dialog.btnTesta->click();
    EXPECT_EQ(texts_shown(), e.messages);
    // A refused press must leave the dialog usable and both fields as they were, for the user to
    // correct.
    EXPECT_TRUE(open());
    EXPECT_EQ(dialog.edtForn->bytes(), fornecedor);
    EXPECT_EQ(dialog.edtCNPJ->bytes(), e.numero);
  }
}

TEST_F(SupplierDialog, MessagesArePlainBoxesCaptionedWithTheTitle) {
  dialog.btnTesta->click();
  ASSERT_EQ(modals.messages.size(), 1u);
  const vcl::MessageRequest& box = modals.messages.front();
  EXPECT_EQ(box.caption, QStringLiteral("Tamirel"));
  EXPECT_EQ(box.icon, vcl::MessageIcon::None);
  EXPECT_EQ(box.buttons, vcl::MessageButtons::Ok);
}

// Blanks around the name are ignored by the test for an empty one but stay in the field. The
// accented letters typed as Unicode come back as one byte each, é as 0xE9.
TEST_F(SupplierDialog, OkWithANameAndARightNumberEndsWithOk) {
  type(dialog.edtForn, QStringLiteral("  Comércio São José  "));
  QTest::keyClicks(dialog.edtCNPJ, QString::fromStdString(kCnpj));
  dialog.btnTesta->click();
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), vcl::mrOk);
  EXPECT_EQ(dialog.edtForn->bytes(), "  Com\xE9rcio S\xE3o Jos\xE9  ");
  EXPECT_EQ(dialog.edtCNPJ->bytes(), kCnpj);
}

TEST_F(SupplierDialog, CancelarWithEmptyFieldsEndsWithCancelAndNoMessage) {
  dialog.btnCancelar->click();
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), vcl::mrCancel);
}

// Both fields are valid here, so the result shows that closing the window never counts as OK.
TEST_F(SupplierDialog, ACloseRequestEndsWithCancel) {
  dialog.edtForn->set_bytes("Ana");
  dialog.edtCNPJ->set_bytes(kCpf);
  dialog.close();
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), vcl::mrCancel);
}

// A QDialog rejects on Esc by default; this one must swallow the key wherever the focus is. The
// name is set so that a cleared field would show.
TEST_F(SupplierDialog, EscAnywhereDoesNothing) {
  dialog.edtForn->set_bytes("Ana");
  for (QWidget* w :
       std::vector<QWidget*>{dialog.edtForn, dialog.edtCNPJ, dialog.btnCancelar, dialog.btnTesta}) {
    SCOPED_TRACE(w->objectName().toStdString());
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(open());
  }
  EXPECT_EQ(dialog.edtForn->bytes(), "Ana");
  EXPECT_TRUE(modals.messages.empty());
}

TEST_F(SupplierDialog, EnterInEitherFieldDoesNothing) {
  // Valid entries on purpose: if Enter reached the OK button, as a dialog's default button allows,
  // the dialog would close and open() would fail.
  dialog.edtForn->set_bytes("Ana");
  dialog.edtCNPJ->set_bytes(kCpf);
  for (vcl::Edit* field : {dialog.edtForn, dialog.edtCNPJ}) {
    SCOPED_TRACE(field->objectName().toStdString());
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    // The keypad's Enter is a key of its own in Qt and needs its own check.
    QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(open());
    EXPECT_EQ(QApplication::focusWidget(), field);
  }
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_EQ(dialog.edtCNPJ->bytes(), kCpf);
}

struct ButtonKey {
  const char* name;
  Qt::Key key;
};

// With empty fields the name's message is the proof that the key pressed the button, and the
// dialog stays open for the second key.
TEST_F(SupplierDialog, EnterOrSpaceOnTheFocusedOkRunsTheTests) {
  for (const ButtonKey& k :
       {ButtonKey{"Enter", Qt::Key_Return}, ButtonKey{"Space", Qt::Key_Space}}) {
    SCOPED_TRACE(k.name);
    modals.messages.clear();
    dialog.btnTesta->setFocus();
    QTest::keyClick(dialog.btnTesta, k.key);
    EXPECT_EQ(texts_shown(), std::vector<QString>{kNeedSupplier});
    EXPECT_TRUE(open());
  }
}

TEST_F(SupplierDialog, EnterOnTheFocusedCancelarCancels) {
  dialog.btnCancelar->setFocus();
  QTest::keyClick(dialog.btnCancelar, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), vcl::mrCancel);
}

// Apart from the Enter test because cancelling closes the dialog, so each key needs a fresh one.
TEST_F(SupplierDialog, SpaceOnTheFocusedCancelarCancels) {
  dialog.btnCancelar->setFocus();
  QTest::keyClick(dialog.btnCancelar, Qt::Key_Space);
  EXPECT_EQ(dialog.result(), vcl::mrCancel);
}

struct FilteredCharacter {
  const char* name;
  char key;
  bool accepted;
};

// Calls the handler directly with a byte it may change: an accepted one comes back untouched, a
// refused one as NUL. Control characters arrive as bytes too, Ctrl+V as 0x16, so refusing them is
// what disables those shortcuts. Superscript two is refused although Unicode counts it among the
// digits.
TEST(EdtCNPJKeyPress, LetsOnlyBackspaceCommaAndDigitsThrough) {
  const std::vector<FilteredCharacter> characters = {
      {"0", '0', true},
      {"5", '5', true},
      {"9", '9', true},
      {"comma", ',', true},
      {"Backspace", '\x08', true},
      {"full stop", '.', false},
      {"slash", '/', false},
      {"dash", '-', false},
      {"blank", ' ', false},
      {"letter", 'a', false},
      {"capital", 'X', false},
      {"Enter", '\x0D', false},
      {"Esc", '\x1B', false},
      {"Ctrl+C", '\x03', false},
      {"Ctrl+V", '\x16', false},
      {"Ctrl+X", '\x18', false},
      {"Ctrl+Z", '\x1A', false},
      {"superscript two", '\xB2', false},
  };
  TfrmForn dialog;
  for (const FilteredCharacter& c : characters) {
    SCOPED_TRACE(c.name);
    // A copy, since the handler writes to it and the original is still needed for the comparison.
    char key = c.key;
    dialog.edtCNPJKeyPress(key);
    EXPECT_EQ(key, c.accepted ? c.key : '\0');
  }
}

// Of "12a,3.4 -/5x" the field keeps "12,345". The comma passes the filter although a number with
// one is later refused.
TEST_F(SupplierDialog, TheNumberFieldTakesOnlyDigitsCommaAndBackspace) {
  QTest::keyClicks(dialog.edtCNPJ, "12a,3.4 -/5x");
  EXPECT_EQ(dialog.edtCNPJ->bytes(), "12,345");
  QTest::keyClick(dialog.edtCNPJ, Qt::Key_Backspace);
  EXPECT_EQ(dialog.edtCNPJ->bytes(), "12,34");
}

TEST_F(SupplierDialog, CtrlVCtrlXCtrlZDoNothingInTheNumberField) {
  QGuiApplication::clipboard()->setText(QStringLiteral("999"));
  QTest::keyClicks(dialog.edtCNPJ, "123");
  // With all selected each shortcut would leave a trace: a paste gives "999", a cut empties the
  // field and changes the clipboard, and an undo takes back typing.
  dialog.edtCNPJ->selectAll();
  for (Qt::Key k : {Qt::Key_V, Qt::Key_X, Qt::Key_Z})
    QTest::keyClick(dialog.edtCNPJ, k, Qt::ControlModifier);
  EXPECT_EQ(dialog.edtCNPJ->bytes(), "123");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("999"));
}

// Shift+Insert produces no character, so the key filter is not asked and the punctuation gets in.
// The press of OK then complains of the empty name first, not of the number.
TEST_F(SupplierDialog, ShiftInsertPastesIntoTheNumberFieldUnfiltered) {
  QGuiApplication::clipboard()->setText(QStringLiteral("78.021.746/0001-79"));
  QTest::keyClick(dialog.edtCNPJ, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(dialog.edtCNPJ->bytes(), "78.021.746/0001-79");
  dialog.btnTesta->click();
  EXPECT_EQ(texts_shown(), std::vector<QString>{kNeedSupplier});
}

TEST_F(SupplierDialog, TheNameFieldHasNoFilter) {
  QTest::keyClicks(dialog.edtForn, "Ana M. Souza-1, Ltda");
  EXPECT_EQ(dialog.edtForn->bytes(), "Ana M. Souza-1, Ltda");
}

TEST_F(SupplierDialog, RunsThroughTheModalSeam) {
  // Plays the user while the dialog is run modally: fills the fields, presses OK and returns the
  // result. The cast holds because this test runs no other dialog.
  modals.on_dialog = [](QDialog& d) {
    auto& form = static_cast<TfrmForn&>(d);
    form.edtForn->set_bytes("Ana");
    // Fourteen zeros pass, since every weighted sum is 0 and so are both check digits.
    form.edtCNPJ->set_bytes("00000000000000");
    form.btnTesta->click();
    return form.result();
  };
  EXPECT_EQ(vcl::modals().exec(dialog), vcl::mrOk);
  EXPECT_TRUE(modals.messages.empty());
}

}  // namespace
