// The searches' walk over a loaded table: by code, by part of the name, the
// last match winning, and nothing read past the rows held.
#include "data/product_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The two fields that a search compares; the other fields of each TProduto keep their defaults.
struct Row {
  std::int32_t codigo;
  const char* nome;
};

// Two products with the code 20 and two names with "CANETA"; a name stored
// with lower-case letters; a name of the full 30 characters.
const std::vector<Row> kTable = {
    {7, "CANETA AZUL"},      {16, "CANETA VERMELHA"}, {13, "Lapis PRETO"},
    {20, "CADERNO PEQUENO"}, {20, "CADERNO GRANDE"},  {75, "GRAMPEADOR DE MESA 26/6 GRANDE"},
};

// Gives a state whose counter agrees with its rows; a test that needs them to differ changes
// total_produtos afterwards.
dad_state loaded(const std::vector<Row>& rows) {
  dad_state state;
  for (const Row& row : rows) {
    TProduto produto;
    produto.codigo = row.codigo;
    produto.nome = row.nome;
    state.produtos.push_back(produto);
  }
  state.total_produtos = static_cast<std::int32_t>(rows.size());
  return state;
}

struct SearchCase {
  const char* name;
  const char* tipo_busca;
  std::string texto;
  std::int32_t marcador;  // -1: not found
};

// marcador is a row index, not a code: "$10" reads as 16, which is in row 1. "7.5" must reach code
// 7, since rounding up to 8 would find nothing, and the empty code reads as 0, which no row has.
const SearchCase kCases[] = {
    {"by code", "C", "7", 0},
    {"by code with blanks around it", "C", " 7 ", 0},
    {"by code with decimals", "C", "7.5", 0},
    {"by code in hexadecimal", "C", "$10", 1},
    {"a code that two products have: the last", "C", "20", 4},
    {"an empty code looks for 0", "C", "", -1},
    {"a code not there", "C", "12", -1},
    {"by part of one name", "N", "AZUL", 0},
    {"a part that two names hold: the last", "N", "CANETA", 1},
    {"a part that most names hold: the last", "N", "A", 5},
    {"letter case counts", "N", "LAPIS", -1},
    {"letter case counts the other way", "N", "Lapis", 2},
    {"a whole name of 30 characters", "N", "GRAMPEADOR DE MESA 26/6 GRANDE", 5},
    {"more than 30 characters", "N", "GRAMPEADOR DE MESA 26/6 GRANDES", -1},
    {"an empty text is in no name", "N", "", -1},
    {"a name not there", "N", "X", -1},
    {"any selector other than C searches by name", "X", "PEQUENO", 3},
};

TEST(FindProduct, EachTextFindsItsProductOrNone) {
  for (const SearchCase& c : kCases) {
    SCOPED_TRACE(c.name);
    dad_state state = loaded(kTable);
    state.tipo_busca = c.tipo_busca;
    // An index left by an earlier search: the cases that expect -1 pass only if the search clears
    // it.
    state.marcador = 3;
    find_product(state, c.texto);
    EXPECT_EQ(state.marcador, c.marcador);
    // Since the last match wins, a match in row 0 can't end the walk, and atual must reach 6 for a
    // hit and a miss alike.
    EXPECT_EQ(state.atual, 6) << "the walk visits every product";
  }
}

TEST(FindProduct, ASearchByCodeKeepsTheCodeRead) {
  dad_state state = loaded(kTable);
  state.tipo_busca = "C";
  find_product(state, "$10");
  // The number parsed from the text stays in contador, so hexadecimal 10 shows there as 16.
  EXPECT_EQ(state.contador, 16);
}

TEST(FindProduct, ReadsNoRowBeyondTheTable) {
  for (const char* tipo_busca : {"C", "N"}) {
    SCOPED_TRACE(tipo_busca);
    dad_state state = loaded({{7, "CANETA AZUL"}});
    // The counter now claims two rows that don't exist. A blank row read there would have code 0
    // and match the search for "0", so -1 shows that the walk stopped; the search for "A" must
    // stay on row 0.
    state.total_produtos = 3;
    state.tipo_busca = tipo_busca;
    find_product(state, std::string(tipo_busca) == "C" ? "0" : "A");
    EXPECT_EQ(state.marcador, std::string(tipo_busca) == "C" ? -1 : 0);
    EXPECT_EQ(state.atual, 1);
  }
}

TEST(FindProduct, AnEmptyTableFindsNothing) {
  for (const char* tipo_busca : {"C", "N"}) {
    dad_state state;
    state.tipo_busca = tipo_busca;
    // "0" serves both selectors, as a code and as a part of a name.
    find_product(state, "0");
    EXPECT_EQ(state.marcador, -1) << tipo_busca;
  }
}

}  // namespace
