// The conversion, the load ("A") and the save of a generated diskette, each
// beside the same bytes read or written line by line with plain buffered
// streams, at 1,000 to 100,000 products with five description lines each.
// The load reads every file twice by design (count, then parse); the stream
// baseline reads each file once per table it fills.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/conversion.h"
#include "data/product_tables.h"
#include "platform/rtl/text_reader.h"

namespace {

namespace fs = std::filesystem;

constexpr int kUnits = 50;
constexpr int kLinesPerProduct = 5;

class NoProgress : public Progress {
 public:
  void begin(const std::string&) override {}
  void set_position(int) override {}
  void end() override {}
};

// A memo wide enough for every line: the file's lines as they are.
class WideMemo : public LineSplitter {
 public:
  void clear() override { lines_.clear(); }
  void load_text(const std::string& bytes) override {
    lines_.clear();
    rtl::split_list_lines(bytes, [this](std::string line) { lines_.push_back(std::move(line)); });
  }
  std::vector<std::string> displayed_lines() const override { return lines_; }

 private:
  std::vector<std::string> lines_;
};

std::string unit_code(int k) {
  return {static_cast<char>('A' + k / 26), static_cast<char>('A' + k % 26)};
}

void write_file(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

std::vector<std::string> lines_of(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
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

// A diskette folder for `products` products, converted once so that
// "dados.tmr" exists; the current directory while a benchmark uses it.
const fs::path& diskette(int products) {
  static BenchFolder bench_folder;
  static std::map<int, fs::path> folders;
  auto found = folders.find(products);
  if (found != folders.end()) return found->second;
  const fs::path& root = bench_folder.root;
  const fs::path folder = root / std::to_string(products);
  fs::create_directories(folder);
  fs::current_path(folder);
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
  NoProgress progress;
  cria_tab_produtos(state, memo, progress);
  return folders[products] = folder;
}

void per_product(benchmark::State& run) { run.SetItemsProcessed(run.iterations() * run.range(0)); }

void BM_Conversion(benchmark::State& run) {
  fs::current_path(diskette(static_cast<int>(run.range(0))));
  NoProgress progress;
  WideMemo memo;
  for (auto _ : run) {
    dad_state state;
    cria_tab_produtos(state, memo, progress);
  }
  per_product(run);
}

void BM_ConversionStreams(benchmark::State& run) {
  fs::current_path(diskette(static_cast<int>(run.range(0))));
  const std::vector<std::string> written = lines_of("dados.tmr");
  for (auto _ : run) {
    std::size_t read = lines_of("regmed.txt").size() + lines_of("regout.txt").size();
    benchmark::DoNotOptimize(read);
    std::ofstream out("streams.tmr", std::ios::binary);
    for (const std::string& line : written) out << line << '\n';
    out.close();
    std::ofstream("streams-cliente.tmr", std::ios::binary) << std::string(176, '\0');
  }
  per_product(run);
}

void BM_LoadA(benchmark::State& run) {
  fs::current_path(diskette(static_cast<int>(run.range(0))));
  NoProgress progress;
  dad_state state;
  for (auto _ : run) {
    carrega_matriz(state, "A", progress);
    descarrega_matriz(state);
  }
  per_product(run);
}

void BM_LoadStreams(benchmark::State& run) {
  fs::current_path(diskette(static_cast<int>(run.range(0))));
  for (auto _ : run) {
    std::size_t read = lines_of("dados.tmr").size() + lines_of("regdes.txt").size() +
                       lines_of("regdes.txt").size();
    benchmark::DoNotOptimize(read);
  }
  per_product(run);
}

void BM_Save(benchmark::State& run) {
  fs::current_path(diskette(static_cast<int>(run.range(0))));
  NoProgress progress;
  dad_state state;
  carrega_matriz(state, "P", progress);
  for (auto _ : run) grava_dados(state, progress);
  per_product(run);
}

void BM_SaveStreams(benchmark::State& run) {
  fs::current_path(diskette(static_cast<int>(run.range(0))));
  const std::vector<std::string> written = lines_of("dados.tmr");
  for (auto _ : run) {
    std::ofstream out("streams.tmr", std::ios::binary);
    for (const std::string& line : written) out << line << '\n';
  }
  per_product(run);
}

// The fastest of the repetitions is the least disturbed by other work on the machine.
double fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

void sizes(benchmark::internal::Benchmark* b) {
  b->Arg(1'000)->Arg(10'000)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
  b->ComputeStatistics("min", fastest);
}

}  // namespace

BENCHMARK(BM_Conversion)->Apply(sizes);
BENCHMARK(BM_ConversionStreams)->Apply(sizes);
BENCHMARK(BM_LoadA)->Apply(sizes);
BENCHMARK(BM_LoadStreams)->Apply(sizes);
BENCHMARK(BM_Save)->Apply(sizes);
BENCHMARK(BM_SaveStreams)->Apply(sizes);
