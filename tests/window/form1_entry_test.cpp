// The entry screen: what it shows of each product, the steps, "Voltar" and the
// close that saves.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QTest>
#include <cerrno>
#include <string>

#include "entry_window.h"
#include "platform/rtl/errors.h"
#include "platform/vcl/button.h"
#include "platform/vcl/label.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/menu.h"
#include "platform/vcl/modals.h"

namespace {

// The columns used here are code, name, unit, quantity, brand and price. Row 2 has blanks around
// its name and a lower case brand, row 3 has no unit, and row 4 has a brand but a price of zero.
// The accented letters are single bytes, and the literal is split after \xC7 because the A that
// follows would be read as another hex digit.
const std::string kTable =
    "1,1,CANETA AZUL,UNIDADE,10.000,ALFA,12.5000\r\n"
    "2,1, LAPIS PRETO ,CAIXA,3.000,beta,1234.5000\r\n"
    "3,1,BORRACHA,,3.000,GAMA,0.3333\r\n"
    "4,1,R\xC9GUA,PE\xC7"
    "A,120.000,VELHA,0.0000\r\n";
// Description lines carry the code of their product, and those of product 1 are not adjacent. The
// text expected for it follows from cutting the blanks at the end of a line and putting one blank
// in front: " CORPO TRANSPARENTE", then "   PONTA 1,0 MM", then a lone " " from the blank line.
const std::string kLines =
    "1,\"CORPO TRANSPARENTE   \"\r\n"
    "4,\"TRINTA CENT\xCDMETROS\"\r\n"
    "1,\"  PONTA 1,0 MM\"\r\n"
    "1,\"     \"\r\n";

QString text_of(vcl::Label* label) { return label->text(); }
QString hint_of(QWidget* w) { return w->statusTip(); }

// Starts at the first product and goes through the table with "Próximo", comparing labels, hints,
// edit fields, focus and button states with the row of the product on view.
TEST(EntryScreen, ShowsEachProductAsItsFieldsGiveIt) {
  EntryWindow w(kTable, kLines);
  w.cotacao_geral();
  TForm1& f = w.form();
  ASSERT_EQ(f.state.modo_ajuda, Screen::ProductEntry);

  // Expected texts use a decimal comma. Prices are padded on the left to nine characters, but a
  // price of zero shows as one blank and empties the brand. The total is quantity times price with
  // the extra decimals cut off: 3 x 0,3333 is 0,9999 and shows as 0,99, while 3 x 1234,5 shows as
  // 3.703,50.
  const struct {
    const char *cod, *prod, *unid, *quant, *price, *brand, *total, *counter, *desc;
    bool anterior, prox;
  } rows[] = {
      {"1", "CANETA AZUL", "UNIDADE", "10,00", "  12,5000", "ALFA", "125,00", "1º de 4 produtos",
       " CORPO TRANSPARENTE   PONTA 1,0 MM ", false, true},
      {"2", "LAPIS PRETO", "CAIXA", "3,00", "1234,5000", "BETA", "3.703,50", "2º de 4 produtos", "",
       true, true},
      {"3", "BORRACHA", "", "3,00", "   0,3333", "GAMA", "0,99", "3º de 4 produtos", "", true,
       true},
      {"4", "RÉGUA", "PEÇA", "120,00", " ", "", "0,00", "4º de 4 produtos", " TRINTA CENTÍMETROS",
       true, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.cod);
    EXPECT_EQ(text_of(f.cod), QString::fromUtf8(row.cod));
    EXPECT_EQ(hint_of(f.cod), QString::fromUtf8("Código do produto: ") + row.cod);
    EXPECT_EQ(text_of(f.prod), QString::fromUtf8(row.prod));
    EXPECT_EQ(hint_of(f.prod),
              QString::fromUtf8("Nome do produto: ") + QString::fromUtf8(row.prod));
    EXPECT_EQ(text_of(f.unid), QString::fromUtf8(row.unid));
    EXPECT_EQ(hint_of(f.unid),
              QString::fromUtf8("Unidade de medida: ") + QString::fromUtf8(row.unid));
    EXPECT_EQ(text_of(f.quant), row.quant);
    EXPECT_EQ(hint_of(f.quant), QString::fromUtf8("Quantidade do produto: ") + row.quant + ' ' +
                                    QString::fromUtf8(row.unid) + "(s)");
    EXPECT_EQ(f.vr_unitario->text(), row.price);
    EXPECT_EQ(f.marca->text(), row.brand);
    EXPECT_EQ(text_of(f.vr_total), row.total);
    EXPECT_EQ(hint_of(f.vr_total), QString::fromUtf8("Valor total ofertado: R$ ") + row.total);
    EXPECT_EQ(text_of(f.Cont_prod), QString::fromUtf8(row.counter));
    EXPECT_EQ(f.desc->toPlainText(), QString::fromUtf8(row.desc));
    EXPECT_EQ(f.anterior->isEnabled(), row.anterior);
    EXPECT_EQ(f.prox->isEnabled(), row.prox);
    EXPECT_EQ(w.focused(), f.vr_unitario);
    // The whole price is selected when a product comes on view, so the first key typed replaces
    // it.
    EXPECT_EQ(f.vr_unitario->selectedText(), f.vr_unitario->text());
    EXPECT_EQ(f.state.marcador, f.state.atual);
    // On the last pass the button is disabled, and the index checked after the loop must still be
    // 3, the zero-based position of the fourth product.
    w.click(f.prox);
  }
  // No wrap-around: at the last product "Próximo" shows it again.
  EXPECT_EQ(f.state.atual, 3);
  // Showing a product stores what its fields read back: the brand upper case,
  // an unpriced product's brand emptied.
  EXPECT_EQ(f.state.produtos[1].marca.str(), "BETA");
  EXPECT_EQ(f.state.produtos[3].marca.str(), "");
  // The price went out to the field as "  12,5000" and was read back from that text, so this
  // checks the padding and the comma on the way in.
  EXPECT_DOUBLE_EQ(f.state.produtos[0].valor_unitario, 12.5);
}

TEST(EntryScreen, AnteriorStopsAtTheFirstProduct) {
  EntryWindow w(kTable);
  w.cotacao_geral();
  w.form().prox->click();
  w.form().anterior->click();
  EXPECT_EQ(w.form().state.atual, 0);
  // The button is disabled at the first product, so the handler is called directly to show that it
  // stops at index 0 by itself.
  w.form().anteriorClick();
  EXPECT_EQ(w.form().state.atual, 0);
  EXPECT_FALSE(w.form().anterior->isEnabled());
}

// A lone product is the first and the last at once, so both limits apply together. The counter
// keeps the plural "produtos" even for one.
TEST(EntryScreen, ASingleProductDisablesBothSteps) {
  EntryWindow w("9,1,UNICO,UN,1.000,,0.0000\r\n");
  w.cotacao_geral();
  EXPECT_FALSE(w.form().anterior->isEnabled());
  EXPECT_FALSE(w.form().prox->isEnabled());
  EXPECT_EQ(w.form().Cont_prod->text(), QString::fromUtf8("1º de 1 produtos"));
}

TEST(EntryScreen, AProductBeyondTheTableIsNeverShown) {
  EntryWindow w(kTable);
  w.form().carrega_matriz("A");
  // Four products give the valid indexes 0 to 3. The values tried are the first one past the end,
  // one below the start and one far beyond.
  for (std::int32_t marcador : {4, -1, 1000}) {
    w.form().state.marcador = marcador;
    // The exception has to come before the screen changes: "Voltar" is still hidden and the header
    // display is still the current screen afterwards.
    EXPECT_THROW(w.form().entra_dados(), rtl::EStringListError) << marcador;
    EXPECT_TRUE(w.form().volta->isHidden());
    EXPECT_EQ(w.form().state.modo_ajuda, Screen::HeaderDisplay);
  }
}

TEST(EntryScreen, AnEmptyTableIsRefusedWithAMessageAndHoldsNoTable) {
  EntryWindow w("");
  // The help is put on view beforehand so that the last check can tell that the refusal leaves it
  // there.
  w.form().Memo1->show();
  w.cotacao_geral();
  ASSERT_EQ(w.window.modals.messages.size(), 1u);
  EXPECT_EQ(w.window.modals.messages[0].caption, QStringLiteral("Information"));
  EXPECT_EQ(w.window.modals.messages[0].text,
            QString::fromUtf8("Esta licitação não tem nenhum produto para cotar!"));
  EXPECT_EQ(w.form().state.modo_ajuda, Screen::HeaderDisplay);
  EXPECT_TRUE(w.form().volta->isHidden());
  EXPECT_TRUE(w.form().Sair1->isEnabled());
  EXPECT_TRUE(w.form().state.produtos.empty());
  EXPECT_TRUE(w.form().Memo1->isVisible());
}

TEST(EntryScreen, VoltarSavesEveryProductAndReturnsToTheHeaderDisplay) {
  EntryWindow w(kTable);
  w.cotacao_geral();
  w.form().Memo1->show();
  w.form().volta->click();
  TForm1& f = w.form();
  EXPECT_EQ(f.state.modo_ajuda, Screen::HeaderDisplay);
  EXPECT_TRUE(f.cidade->isVisible());
  EXPECT_TRUE(f.volta->isHidden());
  EXPECT_TRUE(f.Cotao1->isEnabled());
  // The header display has no field that takes the focus.
  EXPECT_EQ(w.focused(), nullptr);
  // A successful save empties the table in memory, so the next entry has to load it from the file
  // again.
  EXPECT_TRUE(f.state.produtos.empty());
  EXPECT_TRUE(f.Memo1->isVisible());  // "Voltar" leaves the help on view
  // Nothing typed and only the first product shown: the table as loaded.
  EXPECT_EQ(TempFolder::read("dados.tmr"),
            "1,1,CANETA AZUL,UNIDADE,10.000,ALFA,12.5000\r\n"
            "2,1,LAPIS PRETO,CAIXA,3.000,beta,1234.5000\r\n"
            "3,1,BORRACHA,,3.000,GAMA,0.3333\r\n"
            "4,1,R\xC9GUA,PE\xC7"
            "A,120.000,VELHA,0.0000\r\n");
}

TEST(EntryScreen, CotacaoGeralAgainStartsAtTheFirstProductWithThePricesSaved) {
  EntryWindow w(kTable);
  w.cotacao_geral();
  w.click(w.form().prox);
  // The price is selected as a whole, so one Backspace empties the field before 7,25 is typed.
  w.press(Qt::Key_Backspace);
  w.type("7,25");
  w.form().volta->click();
  w.cotacao_geral();
  // The first session ended on the second product, yet the new one starts at index 0 instead of
  // resuming there.
  EXPECT_EQ(w.form().state.atual, 0);
  w.click(w.form().prox);
  EXPECT_EQ(w.form().vr_unitario->text(), QStringLiteral("   7,2500"));
  EXPECT_EQ(w.form().marca->text(), QStringLiteral("BETA"));
}

TEST(EntryScreen, AFailedSaveKeepsTheHeaderDisplayTheTablesAndTheOldFile) {
  EntryWindow w(kTable);
  w.type_99_over_the_first_price();
  // The save gets as far as writing and then fails with ENOSPC, which the user sees as "Disk
  // full.".
  rtl::faults::fail(rtl::faults::Op::Write, 1, ENOSPC);
  w.form().volta->click();
  ASSERT_EQ(w.window.modals.messages.size(), 1u);
  EXPECT_EQ(w.window.modals.messages[0].caption, QStringLiteral("Tamirel"));
  EXPECT_EQ(w.window.modals.messages[0].text, QStringLiteral("Disk full."));
  EXPECT_EQ(w.form().state.modo_ajuda, Screen::HeaderDisplay);
  EXPECT_TRUE(w.form().cidade->isVisible());
  // After a failed save the table must stay in memory, since it is the one place that holds the
  // typed 99.
  ASSERT_EQ(w.form().state.produtos.size(), 4u);
  EXPECT_DOUBLE_EQ(w.form().state.produtos[0].valor_unitario, 99);
  // The comparison covers every byte, down to the blanks around the name of product 2, so a failed
  // save must not have rewritten any part of the file.
  EXPECT_EQ(TempFolder::read("dados.tmr"), kTable);
}

TEST(EntryScreen, ACloseFromOutsideDuringEntrySavesFirst) {
  EntryWindow w(kTable);
  w.type_99_over_the_first_price();
  EXPECT_TRUE(w.form().close());
  // The first row with its CR LF is 45 bytes long, so the cut compares exactly that row.
  EXPECT_EQ(TempFolder::read("dados.tmr").substr(0, 45),
            "1,1,CANETA AZUL,UNIDADE,10.000,ALFA,99.0000\r\n");
  EXPECT_TRUE(w.form().state.produtos.empty());
}

// The question after a close whose save failed.
void expect_asked_whether_to_end_unsaved(const vcl::MessageRequest& question) {
  EXPECT_EQ(question.caption, QStringLiteral("Confirm"));
  EXPECT_EQ(question.text, QString::fromUtf8("As cotações digitadas não foram gravadas!\r"
                                             "Voce deseja sair sem gravá-las?"));
  EXPECT_EQ(question.buttons, vcl::MessageButtons::OkCancel);
  // Cancel is the default, so confirming the box without choosing does not give up the typed
  // prices.
  EXPECT_EQ(question.default_answer, vcl::DefaultAnswer::Cancel);
}

TEST(EntryScreen, ACloseWhoseSaveFailsKeepsTheWindowOpenOnTheHeaderDisplay) {
  EntryWindow w(kTable);
  w.type_99_over_the_first_price();
  rtl::faults::fail(rtl::faults::Op::Open, 1, EROFS);
  // Answers are taken in the order of the boxes: OK closes the error message, then Cancel refuses
  // to end without saving.
  w.window.modals.answers = {vcl::mrOk, vcl::mrCancel};
  EXPECT_FALSE(w.form().close());
  EXPECT_TRUE(w.form().isVisible());
  ASSERT_EQ(w.window.modals.messages.size(), 2u);
  EXPECT_EQ(w.window.modals.messages[0].caption, QStringLiteral("Tamirel"));
  expect_asked_whether_to_end_unsaved(w.window.modals.messages[1]);
  EXPECT_EQ(w.form().state.modo_ajuda, Screen::HeaderDisplay);
  EXPECT_EQ(TempFolder::read("dados.tmr"), kTable);
  // The prices are still in the table; a second close, with the medium back,
  // saves them and ends.
  rtl::faults::clear();
  EXPECT_TRUE(w.form().close());
  EXPECT_EQ(TempFolder::read("dados.tmr").substr(0, 45),
            "1,1,CANETA AZUL,UNIDADE,10.000,ALFA,99.0000\r\n");
}

// 99 typed over the first product's price, then "Voltar" on a medium that
// refuses the save.
void type_99_then_fail_voltar(EntryWindow& w) {
  w.type_99_over_the_first_price();
  rtl::faults::fail(rtl::faults::Op::Open, 1, EROFS);
  // This leaves the header display on view with the table still in memory and unsaved, which is
  // where the tests calling this helper start.
  w.form().volta->click();
}

TEST(EntryScreen, TheSessionsEndSavesWhatAFailedVoltarLeftInTheTable) {
  EntryWindow w(kTable);
  type_99_then_fail_voltar(w);
  ASSERT_EQ(w.window.modals.messages.size(), 1u);
  // Unable to ask, the session's end shows no box; once the medium is back
  // the save goes through and the window stays, as the session ends it.
  rtl::faults::fail(rtl::faults::Op::Open, 1, EROFS);
  EXPECT_FALSE(w.form().save_before_end(false));
  // The one message is still that of "Voltar". This failure is reported by the returned false
  // alone.
  EXPECT_EQ(w.window.modals.messages.size(), 1u);
  EXPECT_EQ(TempFolder::read("dados.tmr"), kTable);
  rtl::faults::clear();
  EXPECT_TRUE(w.form().save_before_end(false));
  EXPECT_EQ(TempFolder::read("dados.tmr").substr(0, 45),
            "1,1,CANETA AZUL,UNIDADE,10.000,ALFA,99.0000\r\n");
  EXPECT_TRUE(w.form().state.produtos.empty());
  // Unlike a close, save_before_end leaves the window open even when the save succeeds.
  EXPECT_TRUE(w.form().isVisible());
}

// With the medium still refusing, "&Sair" and the window's close show the
// error, then ask; only OK ends, without the prices.
TEST(EntryScreen, AnEndWhoseSaveFailsAsksWhetherToEndWithoutThePrices) {
  const struct {
    const char* name;
    bool use_sair;
    int answer;
    bool ends;
  } rows[] = {
      {"Sair, Cancel", true, vcl::mrCancel, false},
      {"Sair, OK", true, vcl::mrOk, true},
      {"window's close, Cancel", false, vcl::mrCancel, false},
      {"window's close, OK", false, vcl::mrOk, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EntryWindow w(kTable);
    type_99_then_fail_voltar(w);
    // The fault is set anew for the save that the end of the program tries, after the one in
    // "Voltar" has failed.
    rtl::faults::fail(rtl::faults::Op::Open, 1, EROFS);
    // Drops the message left by "Voltar", so that the count of two below covers just the error and
    // the question.
    w.window.modals.messages.clear();
    w.window.modals.answers = {vcl::mrOk, row.answer};
    if (row.use_sair)
      w.form().Sair1->trigger();
    else
      w.form().close();
    ASSERT_EQ(w.window.modals.messages.size(), 2u);
    EXPECT_EQ(w.window.modals.messages[0].caption, QStringLiteral("Tamirel"));
    expect_asked_whether_to_end_unsaved(w.window.modals.messages[1]);
    EXPECT_EQ(w.form().isVisible(), !row.ends);
    EXPECT_EQ(TempFolder::read("dados.tmr"), kTable);
    // The table is still filled even in the rows where OK ended the program, so ending without the
    // prices does not clear it.
    EXPECT_EQ(w.form().state.produtos.empty(), false) << "the prices stay until the end";
  }
}

// The window manager's close reaches the window while "Voltar" saves (its
// progress window takes the events): it acts once "Voltar" returned.
TEST(EntryScreen, TheWindowManagersCloseDuringVoltarWaitsForItsEnd) {
  EntryWindow w(kTable);
  w.type_99_over_the_first_price();
  // Starts as true so that the check below fails if the hook does not run at all.
  bool accepted_inside = true;
  // The hook runs just before the save renames its file, so the close arrives while "Voltar" is
  // still at work.
  rtl::faults::before(rtl::faults::Op::Rename, 1, [&] {
    // A close as the window system delivers it.
    QCloseEvent close;
    // Marks the event as coming from the window system, which a close() called by the program
    // would not be.
    QSpontaneKeyEvent::setSpontaneous(&close);
    QApplication::instance()->notify(&w.form(), &close);
    // notify delivers the event before it returns, so the window's answer can be read right here:
    // the close must be refused for now.
    accepted_inside = close.isAccepted();
  });
  w.form().volta->click();
  EXPECT_FALSE(accepted_inside);
  // The postponed close acts from the event loop after the click has returned, so the test lets
  // events run for up to five seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !w.form().isVisible(); }, 5000));
  EXPECT_TRUE(w.window.modals.messages.empty());
  EXPECT_EQ(TempFolder::read("dados.tmr").substr(0, 45),
            "1,1,CANETA AZUL,UNIDADE,10.000,ALFA,99.0000\r\n");
}

TEST(EntryScreen, ALoadAfterAFailedVoltarSavesWhatItHeldFirst) {
  EntryWindow w(kTable);
  type_99_then_fail_voltar(w);
  rtl::faults::clear();
  // The listing saves the table before it loads it; then nothing typed is
  // left unsaved, and the end of the program writes nothing more.
  w.window.modals.on_dialog = [](QDialog&) { return vcl::mrCancel; };
  w.form().Listagem1->click();
  const std::string saved = TempFolder::read("dados.tmr");
  EXPECT_EQ(saved.substr(0, 45), "1,1,CANETA AZUL,UNIDADE,10.000,ALFA,99.0000\r\n");
  // Puts the old table back into the file, so that a further save at the end would show as a
  // changed price.
  TempFolder::write("dados.tmr", kTable);
  // With nothing left unsaved the end reports success without writing, and the file keeps the
  // bytes just put there.
  EXPECT_TRUE(w.form().save_before_end(true));
  EXPECT_EQ(TempFolder::read("dados.tmr"), kTable);
}

}  // namespace
