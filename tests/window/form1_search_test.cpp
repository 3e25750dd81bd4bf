// The searches by code and by name, typed as a user types them, on a real main
// window with a products working file of our own.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "entry_window.h"
#include "platform/rtl/file_names.h"
#include "platform/vcl/button.h"
#include "platform/vcl/label.h"
#include "platform/vcl/memo.h"
#include "support/focus_frame.h"
#include "support/real_message_box.h"

namespace {

// Two products with the code 20 and two names with "CANETA"; a name stored
// with lower-case letters; a name of the full 30 characters.
const std::string kTable =
    "7,1,CANETA AZUL,UNIDADE,10.000,,0.0000\r\n"
    "16,1,CANETA VERMELHA,UNIDADE,5.000,,0.0000\r\n"
    "13,1,Lapis PRETO,CAIXA,3.000,,0.0000\r\n"
    "20,1,CADERNO PEQUENO,UNIDADE,2.000,,0.0000\r\n"
    "20,1,CADERNO GRANDE,UNIDADE,4.000,,0.0000\r\n"
    "75,1,GRAMPEADOR DE MESA 26/6 GRANDE,UNIDADE,1.000,,0.0000\r\n";
// An array and not a pointer, so that sizeof gives the length: 31 bytes with the closing zero,
// less one, is 30. The assertion stops the build if an edit changes that length.
const char kFullName[] = "GRAMPEADOR DE MESA 26/6 GRANDE";
static_assert(sizeof kFullName - 1 == 30);

const QString kNotFound = QString::fromUtf8("não foi encontrado!");

enum class Kind { Code, Name };

// One search and its outcome. The index in found counts the rows of kTable from 0. A null in_box
// on a row that ends in the box means that the typed text is expected there in capitals.
struct SearchCase {
  const char* name;
  Kind kind;
  QString typed;
  int found;           // the product opened, or -1 for the box
  const char* in_box;  // the field's text as the box shows it
};

// Where two rows match, the later one wins: code 20 gives row 4, not 3, and CANETA gives row 1,
// not 0. A code is read up to the first character that does not fit, so "7.5" and "7A" both find
// 7, and "$10" is hexadecimal for 16, the code of row 1. Typed names turn into capitals but stored
// ones do not, so "lapis" misses "Lapis PRETO" while "PRETO" finds it. The name "X" finds nothing
// although the unit CAIXA contains that letter.
const SearchCase kCases[] = {
    {"code", Kind::Code, "7", 0, nullptr},
    {"code with a blank before", Kind::Code, " 7", 0, nullptr},
    {"code with a blank after", Kind::Code, "7 ", 0, nullptr},
    {"code with decimals", Kind::Code, "7.5", 0, nullptr},
    {"code and a letter", Kind::Code, "7A", 0, nullptr},
    {"hexadecimal after $", Kind::Code, "$10", 1, nullptr},
    {"hexadecimal after X", Kind::Code, "X10", 1, nullptr},
    {"hexadecimal after a typed x", Kind::Code, "x10", 1, nullptr},
    {"hexadecimal after 0x", Kind::Code, "0x10", 1, nullptr},
    {"a code that two products have", Kind::Code, "20", 4, nullptr},
    {"empty code", Kind::Code, "", -1, ""},
    {"a code not there", Kind::Code, "12x", -1, "12X"},
    {"a minus sign", Kind::Code, "-", -1, "-"},
    {"a letter", Kind::Code, "X", -1, "X"},
    {"a hexadecimal beyond 32 bits", Kind::Code, "$FFFFFFFFF", -1, "$FFFFFFFFF"},
    {"part of one name", Kind::Name, "AZUL", 0, nullptr},
    {"part of two names", Kind::Name, "CANETA", 1, nullptr},
    {"a name in lower case", Kind::Name, "pequeno", 3, nullptr},
    {"a part stored in lower case", Kind::Name, "lapis", -1, "LAPIS"},
    {"the upper-case part of that name", Kind::Name, "PRETO", 2, nullptr},
    {"a whole name of 30 characters", Kind::Name, kFullName, 5, nullptr},
    {"more than 30 characters", Kind::Name, QString(kFullName) + "S", -1, nullptr},
    {"empty name", Kind::Name, "", -1, ""},
    {"a name not there", Kind::Name, "X", -1, "X"},
};

class Search : public ::testing::Test {
 protected:
  // The table is a parameter so that a derived fixture can run the same helpers on other contents.
  explicit Search(const std::string& table = kTable) : w(table) {}

  TForm1& form() { return w.form(); }

  // Stops with the search controls on view and nothing typed, for the tests that look at the form
  // between the choice and the search.
  void choose(Kind kind) {
    (kind == Kind::Code ? form().Cotaopelocdigo1 : form().Cotaopelonome1)->click();
    w.reactivate();
  }

  // Types the text over the selected one, then Enter moves to the button and
  // Enter presses it.
  void search(Kind kind, const QString& typed) {
    choose(kind);
    // The field keeps its last text, selected. Typing nothing would search for that old text
    // again, so an empty search has to delete it first.
    if (typed.isEmpty())
      w.press(Qt::Key_Delete);
    else
      w.type(typed);
    w.press(Qt::Key_Return);
    w.press(Qt::Key_Return);
    w.reactivate();
  }

  // The full check of a return: labels back, search controls gone, commands enabled, nothing
  // focused and the product table released. It holds after Esc, after the not-found box and after
  // a failed second load alike.
  void expect_header_display() {
    for (QWidget* label :
         {form().cidade, form().fornecedor, form().cnpj_cpf, form().processo, form().tipo})
      EXPECT_TRUE(label->isVisible()) << label->objectName().toStdString();
    for (QWidget* c :
         {static_cast<QWidget*>(form().lab_cod_ent), static_cast<QWidget*>(form().ed_cod_ent),
          static_cast<QWidget*>(form().bt_busca_prd_nome)})
      EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
    for (vcl::MenuItem* item : {form().Cotao1, form().Relatrios1, form().Recomear1, form().Sair1})
      EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    EXPECT_EQ(form().state.modo_ajuda, Screen::HeaderDisplay);
    EXPECT_EQ(w.focused(), nullptr);
    EXPECT_TRUE(form().state.produtos.empty()) << "no table is held";
  }

  // Samples a few components of the search state. The help value is 3 for a search by code and 4
  // for one by name.
  void expect_search_state(int modo_ajuda) {
    EXPECT_TRUE(form().ed_cod_ent->isVisible());
    EXPECT_TRUE(form().bt_busca_prd_nome->isVisible());
    EXPECT_TRUE(form().cidade->isHidden());
    EXPECT_FALSE(form().Cotao1->isEnabled());
    EXPECT_EQ(static_cast<int>(form().state.modo_ajuda), modo_ajuda);
  }

  EntryWindow w;
};

// All the cases run in one window, one after another, so each also starts from what the case
// before it left in the field and in the state.
TEST_F(Search, EachTextFindsItsProductOrSaysItIsNotThere) {
  for (const SearchCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // The recorder keeps adding to its list, so it is emptied before each case for the counts
    // below to hold.
    w.window.modals.messages.clear();
    search(c.kind, c.typed);
    if (c.found >= 0) {
      EXPECT_TRUE(w.window.modals.messages.empty());
      EXPECT_EQ(form().state.atual, c.found);
      EXPECT_EQ(form().state.marcador, c.found);
      EXPECT_EQ(form().state.modo_ajuda, Screen::ProductEntry);
      EXPECT_TRUE(form().volta->isVisible());
      EXPECT_TRUE(form().ed_cod_ent->isHidden());
      // Compares the shown name with the loaded row at the expected index, which ties the index to
      // real data. With at(), an index outside the table throws instead of reading past its end.
      EXPECT_EQ(form().prod->text().toStdString(),
                form().state.produtos.at(static_cast<std::size_t>(c.found)).nome.str());
      EXPECT_EQ(w.focused(), form().vr_unitario);
      EXPECT_EQ(form().state.produtos.size(), 6u) << "the entry screen keeps the tables";
      // Leaves the entry screen, since the menu commands are disabled there and the next case
      // begins with one of them.
      form().volta->click();
    } else {
      ASSERT_EQ(w.window.modals.messages.size(), 1u);
      const vcl::MessageRequest& box = w.window.modals.messages[0];
      EXPECT_EQ(box.caption, QStringLiteral("Error"));
      EXPECT_EQ(box.buttons, vcl::MessageButtons::Ok);
      // For the name of 31 characters in_box is null, so the expected text is the typed one in
      // capitals, with its final S and not cut at 30.
      const QString shown = c.in_box ? QString::fromUtf8(c.in_box) : c.typed.toUpper();
      // The recorded request separates the two lines with a carriage return. The real box, checked
      // in the next test, shows a line feed in that place.
      EXPECT_EQ(box.text, QString::fromUtf8(c.kind == Kind::Code ? "O Código " : "O Nome ") +
                              shown + QChar('\r') + kNotFound);
      // A failed search leaves the marker at 0, even when the case before it had found a later
      // row.
      EXPECT_EQ(form().state.marcador, 0);
      expect_header_display();
    }
  }
}

// The real box on screen shows the text as typed, markup and all.
TEST_F(Search, TheNotFoundBoxShowsTheTextAsTyped) {
  const struct {
    Kind kind;
    QString typed;
    QString text;
  } cases[] = {
      {Kind::Name, "<h1>nada", "O Nome <H1>NADA\n" + kNotFound},
      {Kind::Code, "12<b>x</b>", QString::fromUtf8("O Código 12<B>X</B>\n") + kNotFound},
      {Kind::Name, "A&AMP;B <BR> C", "O Nome A&AMP;B <BR> C\n" + kNotFound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // The search runs inside the callback because the box opens in the middle of it, while the
    // second Enter is being handled.
    const ShownBox shown = real_box_shown_by([&] { search(c.kind, c.typed); });
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.caption, QStringLiteral("Error"));
    EXPECT_EQ(shown.text, c.text);
    // With Qt's automatic format a text such as "<H1>NADA" could be taken for rich text, and the
    // tag would vanish from the message.
    EXPECT_EQ(shown.label_format, Qt::PlainText);
    expect_header_display();
  }
}

// The 150 nines are far beyond any 32-bit code, and the 50 letters show that pasted text turns
// into capitals as typed text does. The search must end in the ordinary not-found box with all 200
// characters in it.
TEST_F(Search, APasteOf200CharactersIsReadAsAnyText) {
  const QString pasted = QString(150, QChar('9')) + QString(50, QChar('z'));
  QGuiApplication::clipboard()->setText(pasted);
  choose(Kind::Code);
  w.press(Qt::Key_V, Qt::ControlModifier);
  // Checked before the search, so that a field that cut the paste short fails here and not in the
  // message.
  ASSERT_EQ(form().ed_cod_ent->text(), pasted.toUpper());
  w.press(Qt::Key_Return);
  w.press(Qt::Key_Return);
  ASSERT_EQ(w.window.modals.messages.size(), 1u);
  EXPECT_EQ(w.window.modals.messages[0].text,
            QString::fromUtf8("O Código ") + pasted.toUpper() + QChar('\r') + kNotFound);
  expect_header_display();
}

TEST_F(Search, EachKindSetsItsSelectorAndHelpValue) {
  const struct {
    Kind kind;
    const char* tipo_busca;
    int modo_ajuda;
  } rows[] = {{Kind::Code, "C", 3}, {Kind::Name, "N", 4}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.tipo_busca);
    // The help is opened first so that the later check can show that choosing a search hides it.
    form().Memo1->show();
    choose(row.kind);
    EXPECT_EQ(form().state.tipo_busca.str(), row.tipo_busca);
    expect_search_state(row.modo_ajuda);
    EXPECT_TRUE(form().Memo1->isHidden());
    EXPECT_EQ(w.focused(), form().ed_cod_ent);
    EXPECT_TRUE(form().state.produtos.empty()) << "setting up loads nothing";
    EXPECT_TRUE(form().Ajuda1->isEnabled());
    // Back to the header display, where the menu item for the next row is enabled again.
    w.press(Qt::Key_Escape);
    expect_header_display();
  }
}

// The first Enter is only a focus move. The progress window stays hidden and no box appears, so
// nothing has been loaded or searched yet.
TEST_F(Search, EnterMovesToTheButtonWithoutSearching) {
  choose(Kind::Code);
  w.type("12");
  w.press(Qt::Key_Return);
  EXPECT_EQ(w.focused(), form().bt_busca_prd_nome);
  EXPECT_TRUE(w.window.modals.messages.empty());
  EXPECT_FALSE(w.barra.isVisible());
  expect_search_state(3);
  EXPECT_EQ(form().ed_cod_ent->bytes(), "12");
}

// The program's own focus move is a keyboard move: the button that the next
// Enter presses shows its focus frame, as it would after a Tab.
TEST_F(Search, TheButtonEnterMovesToShowsItsFocusFrame) {
  choose(Kind::Name);
  w.type("CANETA");
  w.press(Qt::Key_Return);
  ASSERT_EQ(w.focused(), form().bt_busca_prd_nome);
  EXPECT_TRUE(shows_focus_frame(*form().bt_busca_prd_nome));
}

// Esc leads back only from the field. On the button it changes neither the focus nor the state.
TEST_F(Search, EscOnTheButtonDoesNothing) {
  choose(Kind::Name);
  w.press(Qt::Key_Return);
  w.press(Qt::Key_Escape);
  EXPECT_EQ(w.focused(), form().bt_busca_prd_nome);
  expect_search_state(4);
}

TEST_F(Search, SpaceOnTheButtonSearches) {
  choose(Kind::Code);
  w.type("16");
  w.press(Qt::Key_Return);
  w.press(Qt::Key_Space);
  EXPECT_EQ(form().state.atual, 1);
  EXPECT_EQ(form().state.modo_ajuda, Screen::ProductEntry);
}

// The typed "7" is a code that exists, so a search started by mistake would open a product, and as
// a name it would bring up the box.
TEST_F(Search, EscInTheFieldReturnsWithoutSearching) {
  for (Kind kind : {Kind::Code, Kind::Name}) {
    choose(kind);
    w.type("7");
    w.press(Qt::Key_Escape);
    expect_header_display();
    EXPECT_TRUE(w.window.modals.messages.empty());
  }
}

// Both kinds of search share one field, so the text passes from one to the other. It comes back
// selected, and typing "caneta" therefore replaces "12X" instead of adding to it.
TEST_F(Search, TheFieldKeepsItsTextSelectedForTheNextSearchOfEitherKind) {
  search(Kind::Code, "12x");
  choose(Kind::Name);
  EXPECT_EQ(form().ed_cod_ent->text(), QStringLiteral("12X"));
  EXPECT_EQ(form().ed_cod_ent->selectedText(), QStringLiteral("12X"));
  w.type("caneta");
  EXPECT_EQ(form().ed_cod_ent->bytes(), "CANETA");
  w.press(Qt::Key_Escape);
  choose(Kind::Code);
  EXPECT_EQ(form().ed_cod_ent->selectedText(), QStringLiteral("CANETA"));
}

// Row 1 shows as the second of 6 because the counter starts at 1. The whole price is selected, so
// "2,5" replaces it, and Enter moves on to the field that takes "ALFA". The decimal comma typed
// here becomes a point with four decimals in the file, 2.5000, which is read after the click on
// volta.
TEST_F(Search, TheFoundProductOpensWithItsPriceFieldReady) {
  search(Kind::Name, "VERMELHA");
  EXPECT_EQ(form().cod->text(), QStringLiteral("16"));
  EXPECT_EQ(form().Cont_prod->text(), QString::fromUtf8("2º de 6 produtos"));
  EXPECT_EQ(form().vr_unitario->selectedText(), form().vr_unitario->text());
  w.type("2,5");
  w.press(Qt::Key_Return);
  w.type("ALFA");
  form().volta->click();
  EXPECT_NE(TempFolder::read("dados.tmr").find("16,1,CANETA VERMELHA,UNIDADE,5.000,ALFA,2.5000"),
            std::string::npos);
}

// The first round returns through the not-found box. The second goes on to open the search by name
// and leaves it with Esc. In both, the help must follow the screen now on view and not the last
// search.
TEST_F(Search, AfterASearchThatReturnedTheHelpIsTheHeaderDisplays) {
  for (const QString& typed : {QStringLiteral("999"), QString()}) {
    search(Kind::Code, typed);
    if (typed.isEmpty()) {
      choose(Kind::Name);
      w.press(Qt::Key_Escape);
    }
    form().Ajuda1->click();
    EXPECT_TRUE(form().Memo1->toPlainText().startsWith(
        QStringLiteral("TAMIREL - AJUDA DA TELA PRINCIPAL")));
    // Closes the help, so that the next round starts from the plain header display.
    w.press(Qt::Key_Escape);
  }
}

TEST_F(Search, TheHelpOfEachSearchIsItsOwn) {
  const struct {
    Kind kind;
    const char* title;
  } rows[] = {{Kind::Code, "TAMIREL - AJUDA DA BUSCA PELO CÓDIGO"},
              {Kind::Name, "TAMIREL - AJUDA DA BUSCA PELO NOME"}};
  for (const auto& row : rows) {
    choose(row.kind);
    form().Ajuda1->click();
    EXPECT_TRUE(form().Memo1->toPlainText().trimmed().startsWith(QString::fromUtf8(row.title)));
    // The first Esc closes only the help and gives the focus back to the field. The second one
    // leaves the search.
    w.press(Qt::Key_Escape);
    EXPECT_EQ(w.focused(), form().ed_cod_ent);
    w.press(Qt::Key_Escape);
  }
}

TEST_F(Search, AFailedLoadLeavesTheSearchOnViewAndEscLeadsBack) {
  // The first open that the search makes is refused, so the failure comes before any product is
  // shown.
  rtl::faults::fail(rtl::faults::Op::Open, 1, EACCES);
  search(Kind::Code, "7");
  ASSERT_EQ(w.window.modals.messages.size(), 1u);
  EXPECT_EQ(w.window.modals.messages[0].caption, QStringLiteral("Tamirel"));
  EXPECT_EQ(w.window.modals.messages[0].text, QStringLiteral("File access denied."));
  expect_search_state(3);
  // Esc works from the field but not from the button that started the search, so the focus is put
  // back by hand.
  form().ed_cod_ent->setFocus();
  w.press(Qt::Key_Escape);
  EXPECT_EQ(form().state.modo_ajuda, Screen::HeaderDisplay);
  EXPECT_TRUE(form().Cotao1->isEnabled());
}

// The first open that the second load makes is the first one whose failure
// leaves the search controls hidden.
TEST_F(Search, AFailedSecondLoadReturnsToTheHeaderDisplay) {
  bool second_load_failed = false;
  // Each round refuses a later open than the one before. While the search field is still on view,
  // the failure belonged to the first load, and the next number is tried. The limit of 20 ends the
  // loop if no such open exists, and the assertion after it then fails.
  for (int nth = 1; nth <= 20 && !second_load_failed; ++nth) {
    SCOPED_TRACE(nth);
    w.window.modals.messages.clear();
    // Drops the fault of the round before, so that only the one armed next can strike.
    rtl::faults::clear();
    rtl::faults::fail(rtl::faults::Op::Open, nth, EACCES);
    search(Kind::Code, "7");
    ASSERT_EQ(w.window.modals.messages.size(), 1u);
    EXPECT_EQ(w.window.modals.messages[0].text, QStringLiteral("File access denied."));
    if (form().ed_cod_ent->isVisible()) {
      w.press(Qt::Key_Escape);
      continue;
    }
    second_load_failed = true;
    expect_header_display();
    EXPECT_TRUE(form().volta->isHidden());
  }
  ASSERT_TRUE(second_load_failed);
  rtl::faults::clear();
  // The same search without a fault must open the product, which shows that the failed load left
  // nothing behind to block it.
  search(Kind::Code, "7");
  EXPECT_EQ(form().state.modo_ajuda, Screen::ProductEntry) << "the next search works";
}

// A working file with no rows at all, the lower limit for both searches.
class SearchEmptyTable : public Search {
 protected:
  SearchEmptyTable() : Search("") {}
};

TEST_F(SearchEmptyTable, EverySearchEndsInTheBox) {
  for (Kind kind : {Kind::Code, Kind::Name}) {
    w.window.modals.messages.clear();
    // Zero is the text most likely to match a blank record by accident, so it must end in the box
    // too.
    search(kind, "0");
    ASSERT_EQ(w.window.modals.messages.size(), 1u);
    EXPECT_TRUE(w.window.modals.messages[0].text.endsWith(kNotFound));
    expect_header_display();
  }
}

// On the sample diskette, not yet converted: the search converts it first.
TEST(SearchSample, ConvertsTheDeliveredFilesFirst) {
  MainWindow window;
  Tbarra barra;
  window.form->set_progress_window(&barra);
  window.show();
  window.form->Cotaopelocdigo1->click();
  // The conversion has already run when the click returns, before any text is typed, and the
  // search screen opens after it.
  EXPECT_EQ(window.form->state.cliente.tabela_criada, 1);
  EXPECT_TRUE(rtl::file_exists("dados.tmr"));
  EXPECT_EQ(window.form->state.modo_ajuda, Screen::SearchByCode);
}

TEST(SearchSample, AFailedConversionStaysInTheHeaderDisplayWithTheHelpOnView) {
  MainWindow window;
  Tbarra barra;
  window.form->set_progress_window(&barra);
  window.show();
  std::remove("REGMED.TXT");
  // The help stays on view when the conversion fails, whereas a successful choice of a search
  // hides it.
  window.form->Memo1->show();
  window.form->Cotaopelonome1->click();
  ASSERT_EQ(window.modals.messages.size(), 1u);
  EXPECT_EQ(window.modals.messages[0].caption, QStringLiteral("Tamirel"));
  EXPECT_EQ(window.form->state.modo_ajuda, Screen::HeaderDisplay);
  EXPECT_TRUE(window.form->ed_cod_ent->isHidden());
  EXPECT_TRUE(window.form->Cotao1->isEnabled());
  EXPECT_TRUE(window.form->Memo1->isVisible());
}

}  // namespace
