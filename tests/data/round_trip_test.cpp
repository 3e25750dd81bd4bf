// A table written by grava_dados and loaded again gives the same products, but
// for the rounding of the numbers and the outer blanks of names and units.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "data/in_diskette.h"
#include "data/product_tables.h"
#include "data/text_forms.h"

namespace {

class RoundTrip : public InDiskette {
 protected:
  // Saves `produtos`, loads them back and checks each against `esperados`.
  void expect_round_trip(const std::vector<TProduto>& produtos,
                         const std::vector<TProduto>& esperados) {
    TempFolder::write("regdes.txt", "");
    state.produtos = produtos;
    state.total_produtos = static_cast<std::int32_t>(produtos.size());
    grava_dados(state, progress);
    descarrega_matriz(state);
    carrega_matriz(state, "P", progress);
    ASSERT_EQ(state.total_produtos, static_cast<std::int32_t>(esperados.size()));
    ASSERT_EQ(state.produtos.size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i) {
      SCOPED_TRACE("product " + std::to_string(i));
      const TProduto& lido = state.produtos[i];
      EXPECT_EQ(lido.codigo, esperados[i].codigo);
      EXPECT_EQ(lido.nome.str(), esperados[i].nome.str());
      EXPECT_EQ(lido.unidade.str(), esperados[i].unidade.str());
      EXPECT_DOUBLE_EQ(lido.quantidade, esperados[i].quantidade);
      EXPECT_EQ(lido.marca.str(), esperados[i].marca.str());
      EXPECT_DOUBLE_EQ(lido.valor_unitario, esperados[i].valor_unitario);
    }
  }
};

TEST_F(RoundTrip, RoundsTheNumbersAndTrimsNamesAndUnits) {
  expect_round_trip({produto(17, "CANETA AZUL", "CAIXA", 12.5, "", 0),
                     produto(18, "  LAPIS PRETO ", "  UNIDADE  ", 0.0125, "  ALFA  ", 1.23456),
                     produto(-2147483647 - 1, "A", "B", 1234.5678, "B", 0.00005),
                     produto(2147483647, "", "", 0, "", 999999.99999)},
                    {produto(17, "CANETA AZUL", "CAIXA", 12.5, "", 0),
                     produto(18, "LAPIS PRETO", "UNIDADE", 0.013, "  ALFA  ", 1.2346),
                     produto(-2147483647 - 1, "A", "B", 1234.568, "B", 0.0001),
                     produto(2147483647, "", "", 0, "", 1000000)});
}

TEST_F(RoundTrip, CarriesCommasAndQuotesInEveryText) {
  const std::vector<TProduto> produtos = {
      produto(1, "A,B", "C", 1, "D", 1),
      produto(2, "A", "METRO, LINEAR", 1, "\"ALFA\", BETA", 1),
      produto(3, "\"", "\"\"", 1, ",", 1),
      produto(4, ",", ",,", 1, ",,,,,,", 1),
      produto(5, "\"A", "B\"", 1, "\",\"", 1),
      produto(6, "\"A", "B\"", 1, "\"", 1),
  };
  expect_round_trip(produtos, produtos);
}

// Every byte but CR and LF, which end a line of the file, in every text:
// control characters, NUL, Ctrl-Z, commas, quotes and bytes above 127.
TEST_F(RoundTrip, CarriesEveryByteButTheLineEnds) {
  std::string bytes;
  for (int b = 0; b < 256; ++b)
    if (b != '\r' && b != '\n') bytes += static_cast<char>(b);
  std::vector<TProduto> produtos, esperados;
  for (std::size_t start = 0; start < bytes.size(); ++start) {
    auto slice = [&](std::size_t length) {
      std::string text;
      for (std::size_t k = 0; k < length; ++k) text += bytes[(start + k * 7) % bytes.size()];
      return text;
    };
    TProduto p = produto(static_cast<std::int32_t>(start), slice(30), slice(20), 1, slice(20), 1);
    produtos.push_back(p);
    p.nome = retira_brancos(p.nome);
    p.unidade = retira_brancos(p.unidade);
    esperados.push_back(p);
  }
  expect_round_trip(produtos, esperados);
}

TEST_F(RoundTrip, LeavesOutTheLineEndsAndKeepsTheNextProducts) {
  expect_round_trip({produto(1, "A\r\nB", "C\rD", 1, "E\nF", 2), produto(2, "G", "H", 3, "I", 4),
                     produto(3, " A \r", "\n B ", 5, " C \r", 6)},
                    {produto(1, "AB", "CD", 1, "EF", 2), produto(2, "G", "H", 3, "I", 4),
                     produto(3, "A", "B", 5, " C ", 6)});
}

// A quantity or price beyond the double range is kept as the largest double of
// its sign, which is written out in full and reads back as itself: a load and a
// save with nothing typed leave the file as they found it.
TEST_F(RoundTrip, KeepsAValueBeyondTheDoubleRangeAsTheLargestDouble) {
  TempFolder::write("regdes.txt", "");
  TempFolder::write("dados.tmr", "1,1,A,B,2.E500,C,1e999\r\n2,1,D,E,-1e999,F,1.5\r\n");
  carrega_matriz(state, "P", progress);
  ASSERT_EQ(state.produtos.size(), 2u);
  EXPECT_EQ(state.produtos[0].quantidade, DBL_MAX);
  EXPECT_EQ(state.produtos[0].valor_unitario, DBL_MAX);
  EXPECT_EQ(state.produtos[1].quantidade, -DBL_MAX);
  grava_dados(state, progress);
  const std::string saved = TempFolder::read("dados.tmr");
  EXPECT_EQ(saved.find("INF"), std::string::npos);

  descarrega_matriz(state);
  carrega_matriz(state, "P", progress);
  ASSERT_EQ(state.produtos.size(), 2u);
  EXPECT_EQ(state.produtos[0].quantidade, DBL_MAX);
  EXPECT_EQ(state.produtos[0].valor_unitario, DBL_MAX);
  EXPECT_EQ(state.produtos[1].quantidade, -DBL_MAX);
  EXPECT_EQ(state.produtos[1].valor_unitario, 1.5);
  grava_dados(state, progress);
  EXPECT_EQ(TempFolder::read("dados.tmr"), saved);
}

}  // namespace
