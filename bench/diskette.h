#pragma once
// The generated diskettes the product-table benchmarks work on: 1,000 to
// 100,000 products with five description lines each, 50 units, and three
// products of four priced with a brand, as in a quotation under way.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/conversion.h"
#include "data/product_tables.h"
#include "platform/rtl/text_reader.h"

namespace bench_diskette {

namespace fs = std::filesystem;

inline constexpr int kUnits = 50;
inline constexpr int kLinesPerProduct = 5;

// A memo wide enough for every line: the file's lines as they are.
class WideMemo : public LineSplitter {
 public:
  void clear() override { lines_.clear(); }
  void load_text(const std::string& bytes) override {
    lines_.clear();
    rtl::split_list_lines(bytes, [this](std::string_view line) { lines_.emplace_back(line); });
  }
  std::vector<std::string> displayed_lines() const override { return lines_; }

 private:
  std::vector<std::string> lines_;
};

inline std::string unit_code(int k) {
  return {static_cast<char>('A' + k / 26), static_cast<char>('A' + k % 26)};
}

inline void write_file(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

inline std::string read_file(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The folder that holds the generated diskettes, removed at the end.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "tamirel-bench.XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) != nullptr) root = name.data();
  }
  ~BenchFolder() {
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    if (!root.empty()) fs::remove_all(root, ignored);
  }
  fs::path root;
};

// The delivered files of a diskette, converted once so that "dados.tmr" and
// "cliente.tmr" exist, then priced and saved.
inline void make_diskette(int products) {
  std::string units, list, lines;
  for (int k = 0; k < kUnits; ++k)
    units += unit_code(k) + " UNIDADE DE MEDIDA " + std::to_string(k) + "\r\n";
  for (int i = 1; i <= products; ++i) {
    list += std::to_string(i) + ",001,PRODUTO DE TESTE NUMERO " + std::to_string(i) + "," +
            unit_code(i % kUnits) + "," + std::to_string(i % 1000) + ".25,X\r\n";
    for (int j = 0; j < kLinesPerProduct; ++j)
      lines += std::to_string(i) + ",\"ESPECIFICACAO " + std::to_string(j) +
               " DO PRODUTO DE TESTE NUMERO " + std::to_string(i) + "\"\r\n";
  }
  write_file("regmed.txt", units);
  write_file("regout.txt", list);
  write_file("regdes.txt", lines);
  dad_state state;
  WideMemo memo;
  SilentProgress progress;
  cria_tab_produtos(state, memo, progress);
  carrega_matriz(state, "P", progress);
  for (std::size_t i = 0; i < state.produtos.size(); ++i) {
    if (i % 4 == 3) continue;
    state.produtos[i].valor_unitario = 12.3456 + static_cast<double>(i % 1000) / 100;
    state.produtos[i].marca = "MARCA AURORA";
  }
  grava_dados(state, progress);
}

// Where a benchmark works: a conversion rewrites "dados.tmr" without prices,
// so it has a diskette of its own.
enum class Use { Conversion, Tables };

// The folder of a diskette of `products` products for `use`, made on first
// use; the current directory while a benchmark works in it.
inline const fs::path& diskette(int products, Use use) {
  static BenchFolder bench_folder;
  static std::map<std::pair<int, Use>, fs::path> folders;
  const auto key = std::make_pair(products, use);
  auto found = folders.find(key);
  if (found != folders.end()) return found->second;
  const fs::path folder = bench_folder.root / (std::to_string(products) +
                                               (use == Use::Conversion ? "-conversion" : ""));
  fs::create_directories(folder);
  fs::current_path(folder);
  make_diskette(products);
  return folders[key] = folder;
}

// The bytes of the diskette's files, the ones the program reads and writes.
inline std::uintmax_t diskette_bytes() {
  std::uintmax_t total = 0;
  for (const char* name : {"regmed.txt", "regout.txt", "regdes.txt", "dados.tmr", "cliente.tmr"})
    total += fs::file_size(name);
  return total;
}

}  // namespace bench_diskette
