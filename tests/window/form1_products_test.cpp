// The window's table routines work on its own state under its progress window,
// and the road of every command that loads or converts the tables.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

#include "entry_window.h"
#include "main_window.h"
#include "platform/rtl/faults.h"
#include "platform/rtl/file_names.h"
#include "platform/vcl/button.h"
#include "platform/vcl/label.h"
#include "platform/vcl/menu.h"
#include "window/tbarra.h"

namespace {

TEST(WindowProductTables, LoadSaveAndReleaseUnderTheProgressWindow) {
  MainWindow window;
  Tbarra barra;
  TForm1& form = *window.form;
  // The routines show their progress in this window, so it is set before the first load.
  form.set_progress_window(&barra);
  TempFolder::write("dados.tmr",
                    "1,1,CANETA,UNIDADE,1.000,,0.0000\r\n2,1,LAPIS,CAIXA,2.000,,0.0000\r\n");
  // Three lines for two codes: descriptions are counted by line, so code 2 counts twice.
  TempFolder::write("REGDES.TXT", "1,\"AZUL\"\r\n2,\"PRETO\"\r\n2,\"N. 2\"\r\n");

  form.carrega_matriz("A");
  EXPECT_EQ(form.state.total_produtos, 2);
  EXPECT_EQ(form.state.total_descricoes, 3);
  EXPECT_EQ(form.state.total_desc_rel, 3);
  EXPECT_FALSE(barra.isVisible());
  // The descriptions are loaded last, and their caption stays on the hidden window.
  EXPECT_EQ(barra.windowTitle(), QStringLiteral("Carregando as especificações dos produtos..."));

  form.state.produtos[1].marca = "ALFA";
  form.state.produtos[1].valor_unitario = 0.5;
  form.grava_dados();
  EXPECT_EQ(TempFolder::read("dados.tmr"),
            "1,1,CANETA,UNIDADE,1.000,,0.0000\r\n2,1,LAPIS,CAIXA,2.000,ALFA,0.5000\r\n");
  EXPECT_EQ(barra.windowTitle(), QStringLiteral("Gravando dados dos produtos..."));

  form.descarrega_matriz();
  EXPECT_TRUE(form.state.produtos.empty());
  // The count outlives the release, so it must not be used to index produtos without checking that
  // the table is loaded.
  EXPECT_EQ(form.state.total_produtos, 2);
}

// What a failed "Voltar" left in the table is saved first by the next command
// that loads or converts the tables; if that save fails too, the command stops
// in its error box with every price still held.
const std::string kTable =
    "1,1,CANETA AZUL,UNIDADE,10.000,ALFA,12.5000\r\n"
    "2,1,LAPIS PRETO,CAIXA,3.000,BETA,1.2500\r\n";
const std::string kSavedFirstLine = "1,1,CANETA AZUL,UNIDADE,10.000,ALFA,99.0000\r\n";

struct Command {
  const char* name;
  std::function<void(EntryWindow&)> choose;
  // What the command shows once it went past the tables' road.
  std::function<bool(EntryWindow&)> went_on;
};

void PrintTo(const Command& command, std::ostream* out) { *out << command.name; }

bool in_header_display(EntryWindow& w) {
  return w.form().state.modo_ajuda == Screen::HeaderDisplay && w.form().cidade->isVisible() &&
         w.form().volta->isHidden() && w.form().ed_cod_ent->isHidden();
}

bool in_search(EntryWindow& w, Screen screen) {
  return w.form().state.modo_ajuda == screen && w.form().ed_cod_ent->isVisible();
}

// The report commands reach "Output Options", which the script cancels.
bool reached_output_options(EntryWindow& w) { return w.window.modals.dialogs_run == 1; }

const Command kCommands[] = {
    {"CotacaoGeral", [](EntryWindow& w) { w.cotacao_geral(); },
     [](EntryWindow& w) {
       return w.form().state.modo_ajuda == Screen::ProductEntry &&
              w.form().vr_unitario->QLineEdit::text() == QStringLiteral("  99,0000");
     }},
    {"SearchByCode", [](EntryWindow& w) { w.form().Cotaopelocdigo1->click(); },
     [](EntryWindow& w) { return in_search(w, Screen::SearchByCode); }},
    {"SearchByName", [](EntryWindow& w) { w.form().Cotaopelonome1->click(); },
     [](EntryWindow& w) { return in_search(w, Screen::SearchByName); }},
    {"ProductListing", [](EntryWindow& w) { w.form().Listagem1->click(); }, reached_output_options},
    {"PriceCheck", [](EntryWindow& w) { w.form().Conferncia1->click(); }, reached_output_options},
    {"FinalProposal", [](EntryWindow& w) { w.form().Propostafinal1->click(); },
     [](EntryWindow& w) {
       return reached_output_options(w) &&
              TempFolder::read("regin.txt") == "1,99.0000,\"ALFA\",10\r\n2,1.2500,\"BETA\",3\r\n";
     }},
};

// 99 typed over the first product's price, then "Voltar" on a medium that
// refuses the save.
void type_99_then_fail_voltar(EntryWindow& w) {
  w.type_99_over_the_first_price();
  rtl::faults::fail(rtl::faults::Op::Open, 1, EROFS);
  w.form().volta->click();
  rtl::faults::clear();
  ASSERT_EQ(w.window.modals.messages.size(), 1u);
  w.window.modals.messages.clear();
}

class PricesLeftByAFailedVoltar : public ::testing::TestWithParam<Command> {};

TEST_P(PricesLeftByAFailedVoltar, TheNextCommandThatLoadsOrConvertsSavesThemFirst) {
  const Command& command = GetParam();
  EntryWindow w(kTable);
  type_99_then_fail_voltar(w);
  std::remove("regin.txt");

  rtl::faults::fail(rtl::faults::Op::Write, 1, ENOSPC);
  command.choose(w);
  rtl::faults::clear();
  ASSERT_EQ(w.window.modals.messages.size(), 1u) << "the failed save, and nothing else";
  EXPECT_EQ(w.window.modals.messages[0].caption, QStringLiteral("Tamirel"));
  EXPECT_EQ(w.window.modals.messages[0].text, QStringLiteral("Disk full."));
  EXPECT_TRUE(in_header_display(w)) << "the command stopped at the save";
  EXPECT_EQ(w.window.modals.dialogs_run, 0);
  EXPECT_FALSE(rtl::file_exists("regin.txt"));
  EXPECT_EQ(TempFolder::read("dados.tmr"), kTable);
  ASSERT_EQ(w.form().state.produtos.size(), 2u) << "every price is still held";
  EXPECT_DOUBLE_EQ(w.form().state.produtos[0].valor_unitario, 99);

  // With the medium back, the same command saves them and goes on.
  w.window.modals.messages.clear();
  command.choose(w);
  EXPECT_EQ(TempFolder::read("dados.tmr").substr(0, kSavedFirstLine.size()), kSavedFirstLine);
  EXPECT_TRUE(command.went_on(w));
  for (const vcl::MessageRequest& box : w.window.modals.messages)
    EXPECT_NE(box.icon, vcl::MessageIcon::Error) << box.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Commands, PricesLeftByAFailedVoltar, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PricesLeftByAFailedVoltarAtRecomecar, CancelKeepsThemForTheNextCommandToSave) {
  EntryWindow w(kTable);
  type_99_then_fail_voltar(w);
  w.window.modals.answers = {vcl::mrCancel};
  w.form().Recomear1->click();
  EXPECT_EQ(TempFolder::read("dados.tmr"), kTable);
  w.form().Listagem1->click();
  EXPECT_EQ(TempFolder::read("dados.tmr").substr(0, kSavedFirstLine.size()), kSavedFirstLine);
}

TEST(PricesLeftByAFailedVoltarAtRecomecar, OkDiscardsThem) {
  EntryWindow w(kTable);
  type_99_then_fail_voltar(w);
  w.window.modals.answers = {vcl::mrOk};
  w.form().Recomear1->click();
  // The converted delivered list, and nothing typed is saved after it.
  const std::string converted = TempFolder::read("dados.tmr");
  EXPECT_EQ(converted.find("99.0000"), std::string::npos);
  EXPECT_NE(converted, kTable);
  w.form().Listagem1->click();
  EXPECT_TRUE(w.form().save_before_end(true));
  EXPECT_EQ(TempFolder::read("dados.tmr"), converted);
}

}  // namespace
