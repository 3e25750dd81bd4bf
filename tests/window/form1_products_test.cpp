// The window's table routines work on its own state under its progress window.
#include <gtest/gtest.h>

#include <string>

#include "main_window.h"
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

}  // namespace
