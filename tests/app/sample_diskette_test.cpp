// The sample diskette in examples/ is what the run command starts the program
// on: it must pass the start-up and look as a purchasing body delivers it.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/diskette_check.h"
#include "data/comma_text.h"
#include "data/conversion.h"
#include "data/header_conversion.h"
#include "data/header_line.h"
#include "data/product_tables.h"
#include "platform/rtl/text_reader.h"
#include "support/scripted_modals.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kDelivered = {"REGOUT.TXT", "REGCAB.TXT", "REGMED.TXT", "REGDES.TXT",
                                          "LEIAME.TXT"};

std::string example(const std::string& name) {
  return TempFolder::read((fs::path(TAMIREL_EXAMPLES) / name).string());
}

TEST(SampleDiskette, HoldsTheFiveDeliveredFilesAndNoProbeFile) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(TAMIREL_EXAMPLES))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, kDelivered);
}

TEST(SampleDiskette, PassesTheStartUpChecksWithoutABox) {
  TempFolder folder;
  folder.copy_from(TAMIREL_EXAMPLES);
  ScriptedModals modals;
  EXPECT_TRUE(diskette_ok());
  EXPECT_TRUE(modals.messages.empty());
  EXPECT_EQ(folder.names(), kDelivered);
}

TEST(SampleDiskette, EveryLineEndsWithCrLf) {
  for (const auto& name : kDelivered) {
    const std::string bytes = example(name);
    ASSERT_GE(bytes.size(), 2u) << name;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const bool lone_cr = bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n');
      const bool lone_lf = bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r');
      EXPECT_FALSE(lone_cr || lone_lf) << name << " at " << i;
    }
  }
}

TEST(SampleDiskette, TextsAreWindows1252) {
  for (const auto& name : kDelivered) {
    const std::string bytes = example(name);
    // "ã" and "ç" (or their capitals) are single bytes, never UTF-8's pairs.
    EXPECT_EQ(bytes.find("\xc3\xa3"), std::string::npos) << name;
    EXPECT_EQ(bytes.find("\xc3\xa7"), std::string::npos) << name;
    EXPECT_EQ(bytes.find("\xc3\x83"), std::string::npos) << name;
    EXPECT_EQ(bytes.find("\xc3\x87"), std::string::npos) << name;
  }
  EXPECT_NE(example("LEIAME.TXT").find("Cota\xe7\xe3o"), std::string::npos);
  EXPECT_NE(example("REGOUT.TXT")
                .find("ESFEROGR\xc1"
                      "FICA"),
            std::string::npos);
}

TEST(SampleDiskette, TheHeaderNamesNoSupplierYet) {
  TempFolder folder;
  folder.copy_from(TAMIREL_EXAMPLES);
  const auto items = split_comma_text(read_header_line());
  ASSERT_EQ(items.size(), 7u);
  EXPECT_FALSE(header_names_supplier(items));
  EXPECT_EQ(items[0], "S\xe3o Joaquim do Arapira\xed");
  EXPECT_EQ(items[4], "0018725");
  EXPECT_EQ(items[5], "PREG\xc3O PRESENCIAL");
  EXPECT_EQ(items[6], "");
}

// The units lines are short, so the memo shows them as the file holds them.
class UnwrappedMemo : public LineSplitter {
 public:
  void clear() override { lines_.clear(); }
  void load_text(const std::string& bytes) override {
    rtl::split_list_lines(bytes, [this](std::string_view line) { lines_.emplace_back(line); });
  }
  std::vector<std::string> displayed_lines() const override { return lines_; }

 private:
  std::vector<std::string> lines_;
};

TEST(SampleDiskette, TheHeaderConvertsToItsRecord) {
  TempFolder folder;
  folder.copy_from(TAMIREL_EXAMPLES);
  const TCliente cliente = parse_header_line(read_header_line());
  EXPECT_EQ(cliente.cidade.str(), "S\xe3o Joaquim do Arapira\xed");
  EXPECT_EQ(cliente.fornecedor.str(), "");
  EXPECT_EQ(cliente.processo.str(), "00187/25");
  EXPECT_EQ(cliente.tipo.str(), "PREG\xc3O PRESENCIAL");
  EXPECT_EQ(cliente.cnpj_cpf.str(), "");
}

// Every product line gives a product with its code, its name, a unit found in
// the units file and a quantity; every description line belongs to one.
TEST(SampleDiskette, TheProductListConvertsAsIntended) {
  TempFolder folder;
  folder.copy_from(TAMIREL_EXAMPLES);
  dad_state state;
  UnwrappedMemo memo;
  SilentProgress progress;
  cria_tab_produtos(state, memo, progress);
  carrega_matriz(state, "A", progress);

  ASSERT_EQ(state.total_produtos, 33);
  std::set<std::int32_t> codes;
  for (const TProduto& p : state.produtos) {
    EXPECT_GT(p.codigo, 0);
    EXPECT_FALSE(p.nome.empty()) << p.codigo;
    EXPECT_FALSE(p.unidade.empty()) << p.codigo;
    EXPECT_GT(p.quantidade, 0) << p.codigo;
    codes.insert(p.codigo);
  }
  EXPECT_EQ(codes.size(), 33u);
  EXPECT_EQ(state.produtos[0].nome.str(), "PAPEL SULFITE A4 75G/M2");
  EXPECT_EQ(state.produtos[0].unidade.str(), "RESMA");
  EXPECT_EQ(state.produtos[0].quantidade, 250);
  EXPECT_EQ(state.produtos[31].quantidade, 62.5);

  ASSERT_EQ(state.total_descricoes, 32);
  for (const TDescricao& d : state.descricoes) {
    EXPECT_EQ(codes.count(d.codigo), 1u) << d.codigo;
    EXPECT_NE(d.texto.str().front(), '"') << d.codigo;
    EXPECT_NE(d.texto.str().back(), '"') << d.codigo;
  }
}

// The help display cuts the text at fixed offsets: each section starts where
// its cut begins, and the cuts between sections fall at line starts.
TEST(SampleDiskette, TheHelpSectionsSitWhereTheHelpDisplayCuts) {
  const std::string help = example("LEIAME.TXT");
  struct Section {
    std::size_t offset;
    const char* title;
  };
  for (const Section& s : {Section{0, "TAMIREL - AJUDA DA TELA PRINCIPAL\r\n"},
                           Section{1480, "TAMIREL - AJUDA DA DIGITA\xc7\xc3O DOS PRE\xc7OS\r\n"},
                           Section{2270,
                                   "TAMIREL - AJUDA DA BUSCA PELO C\xd3"
                                   "DIGO\r\n"},
                           Section{2432, "TAMIREL - AJUDA DA BUSCA PELO NOME\r\n"}})
    EXPECT_EQ(help.compare(s.offset, std::string(s.title).size(), s.title), 0) << s.offset;
  for (std::size_t cut : {1480u, 2220u, 2270u, 2432u})
    EXPECT_EQ(help.substr(cut - 2, 2), "\r\n") << cut;
  // Characters 2220 to 2269 show under no help value; 2430 and 2431 show in
  // both searches.
  EXPECT_EQ(help.find_first_not_of("\r\n", 2220), 2270u);
  EXPECT_EQ(help.substr(2430, 2), "\r\n");
  // Past 3220 the text would show again below the help of product entry.
  EXPECT_LE(help.size(), 3220u);
}

}  // namespace
