// The price and brand fields, typed as a user types them.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <functional>
#include <string>

#include "entry_window.h"
#include "platform/vcl/ansi.h"
#include "platform/vcl/button.h"
#include "platform/vcl/label.h"
#include "support/focus_frame.h"

namespace {

// The quantity 3.000 is written with a decimal point and means three, so the first product at 12,5
// totals 37,50. Only the second product starts with a price and a brand.
const std::string kTable =
    "1,1,CANETA,UNIDADE,3.000,,0.0000\r\n"
    "2,1,LAPIS,CAIXA,1.000,MARCA,12.5000\r\n"
    "3,1,CLIPE,CAIXA,2.000,,0.0000\r\n";

// Goes through Shift+Insert because Ctrl+V pastes nothing in these fields. The text lands in
// whichever widget holds the focus.
void paste(EntryWindow& w, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  w.press(Qt::Key_Insert, Qt::ShiftModifier);
}

// One way of filling the price field, with the text it leaves there, the price stored in the table
// and the total shown. A null field means that the text is not compared.
struct PriceRoad {
  const char* name;
  std::function<void(EntryWindow&)> keys;  // typed on the first product, unpriced
  const char* field;
  double price;
  const char* total;
};

// With two separators the digits are read as a whole number: "12,5," gives 125 and "1.234," gives
// 1234. Totals are cut to two decimals, not rounded: 3 x 0,3333 = 0,9999 shows 0,99, and 3 x
// 12,3456 = 37,0368 shows 37,03.
const PriceRoad kPriceRoads[] = {
    {"a comma", [](EntryWindow& w) { w.type("12,5"); }, "12,5", 12.5, "37,50"},
    {"a point", [](EntryWindow& w) { w.type("12.5"); }, "12.5", 12.5, "37,50"},
    {"no units", [](EntryWindow& w) { w.type(",5"); }, ",5", 0.5, "1,50"},
    {"no decimals", [](EntryWindow& w) { w.type("12,"); }, "12,", 12, "36,00"},
    {"a second comma", [](EntryWindow& w) { w.type("12,5,"); }, "12,5,", 125, "375,00"},
    {"a second point", [](EntryWindow& w) { w.type("12.5."); }, "12.5.", 125, "375,00"},
    {"a thousands point", [](EntryWindow& w) { w.type("1.234,5"); }, "1.234,", 1234, "3.702,00"},
    {"a fifth decimal refused", [](EntryWindow& w) { w.type("12,34567"); }, "12,3456", 12.3456,
     "37,03"},
    {"no sign, blank or letter", [](EntryWindow& w) { w.type("-1a2 b3"); }, "123", 123, "369,00"},
    {"a third of a unit cut", [](EntryWindow& w) { w.type("0,3333"); }, "0,3333", 0.3333, "0,99"},
    {"a digit in front of four decimals refused",
     [](EntryWindow& w) {
       w.type("1,2345");
       // The 9 would make 91,2345, which still has four decimals, yet it is refused: the limit
       // also holds for digits typed before the comma.
       w.press(Qt::Key_Home);
       w.type("9");
     },
     "1,2345", 1.2345, "3,70"},
    {"Backspace clears the selected blank", [](EntryWindow& w) { w.press(Qt::Key_Backspace); }, "",
     0, "0,00"},
    // The display's blank stays behind what is typed in front of it; it never
    // makes 12,5 read as 125.
    {"typed in front of the display's blank",
     [](EntryWindow& w) {
       // Home drops the selection of the blank, so the typed text goes in front of it instead of
       // replacing it.
       w.press(Qt::Key_Home);
       w.type("12,5");
     },
     "12,5 ", 12.5, "37,50"},
    {"Ctrl+V pastes nothing",
     [](EntryWindow& w) {
       QGuiApplication::clipboard()->setText(QStringLiteral("99"));
       w.press(Qt::Key_V, Qt::ControlModifier);
     },
     " ", 0, "0,00"},
    {"Shift+Insert pastes unfiltered", [](EntryWindow& w) { paste(w, QStringLiteral("7,5x")); },
     "7,5x", 75, "225,00"},
    {"a pasted minus sign", [](EntryWindow& w) { paste(w, QStringLiteral("-2")); }, "-2", -2,
     "-6,00"},
    {"a pasted long text", [](EntryWindow& w) { paste(w, QString(200, QChar('9'))); }, nullptr,
     99999999999999999999.0, "30"},
    {"Enter on an empty field",
     [](EntryWindow& w) {
       // Enter reads the empty text as zero and shows it in the display format: four decimals,
       // padded on the left to nine characters.
       w.press(Qt::Key_Backspace);
       w.press(Qt::Key_Return);
     },
     "   0,0000", 0, "0,00"},
    {"Enter shows the price read",
     [](EntryWindow& w) {
       w.type("12,5,");
       w.press(Qt::Key_Return);
     },
     " 125,0000", 125, "375,00"},
};

TEST(PriceField, EveryRoadStoresThePriceItsTextReads) {
  for (const PriceRoad& road : kPriceRoads) {
    SCOPED_TRACE(road.name);
    EntryWindow w(kTable);
    w.cotacao_geral();
    // The keys go to the focused widget, so the road means nothing unless the entry screen opens
    // in the price field.
    ASSERT_EQ(w.focused(), w.form().vr_unitario);
    road.keys(w);
    if (road.field) {
      EXPECT_EQ(w.form().vr_unitario->text(), road.field);
    }
    // Most roads never press Enter and still expect the price here, so it is stored while the text
    // changes and not just when the field is left.
    EXPECT_DOUBLE_EQ(w.form().state.produtos[0].valor_unitario, road.price);
    EXPECT_EQ(w.form().vr_total->text(), road.total);
    EXPECT_EQ(w.form().vr_total->statusTip(),
              QString::fromUtf8("Valor total ofertado: R$ ") + road.total);
  }
}

TEST(PriceField, EnterMovesToTheBrandWithItsTextSelected) {
  EntryWindow w(kTable);
  w.cotacao_geral();
  w.click(w.form().prox);  // priced, with its brand
  // The product's price is shown selected, and a digit is not taken until that text has been
  // cleared.
  w.press(Qt::Key_Backspace);
  w.type("2");
  w.press(Qt::Key_Return);
  EXPECT_EQ(w.focused(), w.form().marca);
  EXPECT_EQ(w.form().marca->selectedText(), QStringLiteral("MARCA"));
  EXPECT_EQ(w.form().vr_unitario->text(), QStringLiteral("   2,0000"));
}

TEST(PriceField, APricedProductsSelectedPriceTakesNoDigitUntilCleared) {
  EntryWindow w(kTable);
  w.cotacao_geral();
  w.click(w.form().prox);
  ASSERT_EQ(w.form().vr_unitario->selectedText(), QStringLiteral("  12,5000"));
  // The text already has four decimals. A digit typed over its selection is refused like one typed
  // in front of them, rather than replacing it.
  w.type("7");
  EXPECT_EQ(w.form().vr_unitario->text(), QStringLiteral("  12,5000"));
  w.press(Qt::Key_Backspace);
  w.type("7");
  EXPECT_DOUBLE_EQ(w.form().state.produtos[1].valor_unitario, 7);
}

TEST(BrandField, HoldsUpperCaseAndStoresTwentyCharacters) {
  EntryWindow w(kTable);
  w.cotacao_geral();
  w.press(Qt::Key_Tab);
  ASSERT_EQ(w.focused(), w.form().marca);
  // The 25 characters all stay in the field, but the table keeps the first 20, which ends the
  // stored brand in the middle of "CINCO".
  w.type("marca com vinte e cinco x");
  EXPECT_EQ(w.form().marca->text(), QStringLiteral("MARCA COM VINTE E CINCO X"));
  EXPECT_EQ(w.form().state.produtos[0].marca.str(), "MARCA COM VINTE E CI");
}

TEST(BrandField, EnterMovesToProximoThenEnterShowsTheNextProduct) {
  EntryWindow w(kTable);
  w.cotacao_geral();
  w.type("12,5");
  w.press(Qt::Key_Return);
  w.type("alfa");
  w.press(Qt::Key_Return);
  EXPECT_EQ(w.focused(), w.form().prox);
  EXPECT_EQ(w.form().state.produtos[0].marca.str(), "ALFA");
  w.press(Qt::Key_Return);
  // atual counts from zero, so 1 is the second product, whose stored price 12.5000 is then shown
  // selected.
  EXPECT_EQ(w.form().state.atual, 1);
  EXPECT_EQ(w.focused(), w.form().vr_unitario);
  EXPECT_EQ(w.form().vr_unitario->selectedText(), QStringLiteral("  12,5000"));
}

// The program's own focus moves are keyboard moves: the button that the next
// Enter presses shows its focus frame, as it would after a Tab.
TEST(BrandField, TheButtonEnterMovesToShowsItsFocusFrame) {
  // The second table has a single product, which is therefore also the last one: with no next
  // product to go to, Enter in the brand moves to Voltar.
  const struct {
    const char* name;
    std::string table;
    std::function<QWidget*(TForm1&)> button;
  } rows[] = {
      {"a next product: Proximo", kTable, [](TForm1& f) -> QWidget* { return f.prox; }},
      {"the last product: Voltar", "1,1,CANETA,UNIDADE,3.000,,0.0000\r\n",
       [](TForm1& f) -> QWidget* { return f.volta; }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EntryWindow w(row.table);
    w.cotacao_geral();
    w.type("12,5");
    w.press(Qt::Key_Return);
    w.type("alfa");
    w.press(Qt::Key_Return);
    QWidget* button = row.button(w.form());
    ASSERT_EQ(w.focused(), button);
    EXPECT_TRUE(shows_focus_frame(*button));
  }
}

// Every product priced with the keyboard alone, the last one ending on
// "Voltar", whose Enter saves the table.
TEST(BrandField, TheKeyboardRoadWalksEveryProductAndLeavesThroughVoltar) {
  EntryWindow w(kTable);
  w.cotacao_geral();
  const char* prices[] = {"1,5", "2", "0,25"};
  const char* brands[] = {"alfa", "beta, ltda", "\"gama\""};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    w.price_with_keyboard(prices[i], brands[i]);
    // After the third product there is no next one. Its last Enter presses Voltar, and the checks
    // below the loop cover where that leads.
    if (i < 2) {
      EXPECT_EQ(w.form().state.atual, i + 1);
      EXPECT_EQ(w.focused(), w.form().vr_unitario);
    }
  }
  EXPECT_EQ(w.form().state.modo_ajuda, Screen::HeaderDisplay);
  EXPECT_TRUE(w.form().cidade->isVisible());
  // A brand that contains a comma is written between quotes, while the quotes typed around gama
  // are written as they are, neither doubled nor wrapped in others.
  EXPECT_EQ(TempFolder::read("dados.tmr"),
            "1,1,CANETA,UNIDADE,3.000,ALFA,1.5000\r\n"
            "2,1,LAPIS,CAIXA,1.000,\"BETA, LTDA\",2.0000\r\n"
            "3,1,CLIPE,CAIXA,2.000,\"GAMA\",0.2500\r\n");

  // What was typed comes back from the file exactly, the brand with its comma
  // and quotes, and its price with it.
  w.cotacao_geral();
  const struct {
    const char *price, *brand;
  } shown[] = {{"   1,5000", "ALFA"}, {"   2,0000", "BETA, LTDA"}, {"   0,2500", "\"GAMA\""}};
  for (const auto& row : shown) {
    EXPECT_EQ(w.form().vr_unitario->text(), row.price);
    EXPECT_EQ(w.form().marca->text(), row.brand);
    // After the third row this click has no further product to show, and nothing is checked after
    // it.
    w.click(w.form().prox);
  }
}

// A pasted brand reads back from the working file as the field showed it and
// the table held it.
TEST(BrandField, APastedBrandReadsBackAsItShowed) {
  // A line break becomes one blank, and a CR LF pair counts as a single break, so "x\ry\r\nz"
  // shows "X Y Z". A Tab is kept. The working file holds one product per line, so a break kept
  // inside a brand would split its record.
  const struct {
    const char* name;
    QString pasted;
    QString shown;
  } cases[] = {
      {"LF and Tab", QStringLiteral("A\nB\tC"), QStringLiteral("A B\tC")},
      {"a line copied with its CR LF", QStringLiteral("alfa\r\n"), QStringLiteral("ALFA ")},
      {"lines of a list", QStringLiteral("x\ry\r\nz"), QStringLiteral("X Y Z")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EntryWindow w(kTable);
    w.cotacao_geral();
    // The price is needed: the brand of an unpriced product is emptied when the product is shown
    // again, and the second half of this test would then find nothing.
    w.type("3");
    w.press(Qt::Key_Return);
    ASSERT_EQ(w.focused(), w.form().marca);
    paste(w, c.pasted);
    EXPECT_EQ(w.form().marca->text(), c.shown);
    // displayText is what the field paints, and it is compared apart from the text it holds.
    EXPECT_EQ(w.form().marca->displayText(), c.shown);
    EXPECT_EQ(vcl::from_ansi(w.form().state.produtos[0].marca.str()), c.shown);
    // Esc saves and releases the table, so the next command has to load it again and the checks
    // after it test what came back from the file.
    w.press(Qt::Key_Escape);
    w.cotacao_geral();
    EXPECT_EQ(w.form().marca->text(), c.shown);
    EXPECT_EQ(vcl::from_ansi(w.form().state.produtos[0].marca.str()), c.shown);
  }
}

TEST(EntryKeys, EscInEitherFieldLeavesAsVoltarDoes) {
  for (bool in_brand : {false, true}) {
    SCOPED_TRACE(in_brand ? "brand" : "price");
    EntryWindow w(kTable);
    w.cotacao_geral();
    w.type("3");
    if (in_brand) {
      w.press(Qt::Key_Tab);
      w.type("zeta");
    }
    w.press(Qt::Key_Escape);
    EXPECT_EQ(w.form().state.modo_ajuda, Screen::HeaderDisplay);
    EXPECT_TRUE(w.form().volta->isHidden());
    // The table is released on leaving, so what was typed can only be checked in the file.
    EXPECT_TRUE(w.form().state.produtos.empty());
    EXPECT_EQ(w.focused(), nullptr);
    const std::string first_line = in_brand ? "1,1,CANETA,UNIDADE,3.000,ZETA,3.0000\r\n"
                                            : "1,1,CANETA,UNIDADE,3.000,,3.0000\r\n";
    EXPECT_EQ(TempFolder::read("dados.tmr").substr(0, first_line.size()), first_line);
  }
}

TEST(EntryKeys, ABrandOfAnUnpricedProductIsSavedThenEmptiedWhenShownAgain) {
  EntryWindow w(kTable);
  w.cotacao_geral();
  w.press(Qt::Key_Tab);
  w.type("sem preco");
  w.press(Qt::Key_Escape);
  // The first 38 characters reach just into the price, "0.0", enough to show that the brand was
  // saved with a zero price.
  EXPECT_EQ(TempFolder::read("dados.tmr").substr(0, 38), "1,1,CANETA,UNIDADE,3.000,SEM PRECO,0.0");
  w.cotacao_geral();
  // Showing the unpriced product clears the brand in the field and in the table alike, although
  // the file held it.
  EXPECT_EQ(w.form().marca->text(), QString());
  EXPECT_EQ(w.form().state.produtos[0].marca.str(), "");
}

TEST(EntryKeys, SpaceOnVoltarLeavesToo) {
  EntryWindow w(kTable);
  w.cotacao_geral();
  // The focus is set directly, without walking there by Tab, so that Space presses the button.
  w.form().volta->setFocus();
  w.press(Qt::Key_Space);
  EXPECT_EQ(w.form().state.modo_ajuda, Screen::HeaderDisplay);
  EXPECT_TRUE(w.form().state.produtos.empty());
}

}  // namespace
