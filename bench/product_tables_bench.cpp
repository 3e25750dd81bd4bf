// The conversion, the load ("A") and the save of a generated diskette
// (bench/diskette.h), each timed in the same iterations as its two rivals
// (bench/floors.h): plain streams, and the floor of its kind. Each row gives
// the job's time and ns_per_product (wall clock, the fastest iteration), its
// cpu_ns_per_product, the rivals' times (streams_ms, floor_ms) and the job's
// ratios to them (x_streams, x_floor). The load reads every file twice by design (count, then
// parse): the stream baseline reads each file once per table it fills, the
// read floor each file once.
//
// Beside them: the searches as the command runs them (load "A", the walk,
// the release, and the second load for the entry screen), and the memory the
// entry screen's tables hold against the size of the diskette's files.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "bench/diskette.h"
#include "bench/floors.h"
#include "data/conversion.h"
#include "data/product_search.h"
#include "data/product_tables.h"

namespace {

using namespace bench_diskette;
using namespace bench_floors;

double seconds_of(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double cpu_seconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

double median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

struct Rivals {
  std::function<void()> streams;
  std::function<void()> floor;
};

// Each iteration runs the job, then its rivals; a ratio is the median of the
// iterations' own ratios, so that a disturbance of one run (a slow fsync on a
// busy disk) does not make a figure. cpu_ns_per_product counts the job's own
// work, without its waits for the disk.
void against_rivals(benchmark::State& run, const std::function<void()>& job, const Rivals& rivals) {
  std::vector<double> jobs, cpu, to_streams, to_floor, streams, floors;
  for (auto _ : run) {
    const double cpu_start = cpu_seconds();
    const double seconds = seconds_of(job);
    cpu.push_back(cpu_seconds() - cpu_start);
    run.SetIterationTime(seconds);
    jobs.push_back(seconds);
    streams.push_back(seconds_of(rivals.streams));
    floors.push_back(seconds_of(rivals.floor));
    to_streams.push_back(seconds / streams.back());
    to_floor.push_back(seconds / floors.back());
  }
  const auto products = static_cast<double>(run.range(0));
  const auto least = [](const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
  };
  run.counters["ns_per_product"] = 1e9 * least(jobs) / products;
  run.counters["cpu_ns_per_product"] = 1e9 * least(cpu) / products;
  run.counters["streams_ms"] = 1e3 * least(streams);
  run.counters["floor_ms"] = 1e3 * least(floors);
  run.counters["x_streams"] = median(to_streams);
  run.counters["x_floor"] = median(to_floor);
  run.SetItemsProcessed(run.iterations() * run.range(0));
}

void BM_Conversion(benchmark::State& run) {
  fs::current_path(diskette(static_cast<int>(run.range(0)), Use::Conversion));
  const std::vector<std::string> written = stream_lines("dados.tmr");
  const std::string dados = read_file("dados.tmr");
  const std::string cliente = read_file("cliente.tmr");
  SilentProgress progress;
  WideMemo memo;
  against_rivals(run,
                 [&] {
                   dad_state state;
                   cria_tab_produtos(state, memo, progress);
                 },
                 {[&] {
                    benchmark::DoNotOptimize(stream_lines("regmed.txt").size() +
                                             stream_lines("regout.txt").size());
                    stream_write("streams.tmr", written);
                    std::ofstream("streams-cliente.tmr", std::ios::binary) << cliente;
                  },
                  [&] {
                    benchmark::DoNotOptimize(read_floor("regmed.txt") + read_floor("regout.txt"));
                    durable_floor("floor.tmr", dados);
                    durable_floor("floor-cliente.tmr", cliente);
                  }});
}

void BM_LoadA(benchmark::State& run) {
  fs::current_path(diskette(static_cast<int>(run.range(0)), Use::Tables));
  SilentProgress progress;
  dad_state state;
  against_rivals(
      run,
      [&] {
        carrega_matriz(state, "A", progress);
        descarrega_matriz(state);
      },
      {[] {
         benchmark::DoNotOptimize(stream_lines("dados.tmr").size() +
                                  stream_lines("regdes.txt").size() +
                                  stream_lines("regdes.txt").size());
       },
       [] { benchmark::DoNotOptimize(read_floor("dados.tmr") + read_floor("regdes.txt")); }});
}

void BM_Save(benchmark::State& run) {
  fs::current_path(diskette(static_cast<int>(run.range(0)), Use::Tables));
  const std::vector<std::string> written = stream_lines("dados.tmr");
  const std::string dados = read_file("dados.tmr");
  SilentProgress progress;
  dad_state state;
  carrega_matriz(state, "P", progress);
  against_rivals(
      run, [&] { grava_dados(state, progress); },
      {[&] { stream_write("streams.tmr", written); }, [&] { durable_floor("floor.tmr", dados); }});
}

// The steps of "Buscar produto" that find the last product: load, the walk,
// release, and the second load the entry screen keeps.
void search(benchmark::State& run, const char* tipo_busca, const std::string& texto) {
  fs::current_path(diskette(static_cast<int>(run.range(0)), Use::Tables));
  SilentProgress progress;
  dad_state state;
  state.tipo_busca = tipo_busca;
  for (auto _ : run) {
    const double seconds = seconds_of([&] {
      carrega_matriz(state, "A", progress);
      find_product(state, texto);
      descarrega_matriz(state);
      carrega_matriz(state, "A", progress);
    });
    run.SetIterationTime(seconds);
    if (state.marcador != state.total_produtos - 1) run.SkipWithError("the search missed");
    descarrega_matriz(state);
  }
}

void BM_SearchByName(benchmark::State& run) {
  search(run, "N", "NUMERO " + std::to_string(run.range(0)));
}

void BM_SearchByCode(benchmark::State& run) { search(run, "C", std::to_string(run.range(0))); }

std::size_t heap_in_use() {
  const struct mallinfo2 heap = ::mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

// The heap the entry screen's tables hold once "A" is loaded, against the
// bytes of the diskette's files.
void BM_EntryScreenMemory(benchmark::State& run) {
  fs::current_path(diskette(static_cast<int>(run.range(0)), Use::Tables));
  SilentProgress progress;
  dad_state state;
  std::size_t held = 0;
  for (auto _ : run) {
    const std::size_t before = heap_in_use();
    carrega_matriz(state, "A", progress);
    held = heap_in_use() - before;
    descarrega_matriz(state);
  }
  const auto files = static_cast<double>(diskette_bytes());
  run.counters["tables_MB"] = static_cast<double>(held) / 1e6;
  run.counters["files_MB"] = files / 1e6;
  run.counters["x_files"] = static_cast<double>(held) / files;
}

// The fastest of the repetitions is the least disturbed by other work on the machine.
double fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

void sizes(benchmark::internal::Benchmark* b) {
  b->Arg(1'000)->Arg(10'000)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
  b->ComputeStatistics("min", fastest);
}

void timed_sizes(benchmark::internal::Benchmark* b) {
  sizes(b);
  b->UseManualTime();
}

}  // namespace

BENCHMARK(BM_Conversion)->Apply(timed_sizes);
BENCHMARK(BM_LoadA)->Apply(timed_sizes);
BENCHMARK(BM_Save)->Apply(timed_sizes);
BENCHMARK(BM_SearchByName)->Apply(timed_sizes);
BENCHMARK(BM_SearchByCode)->Apply(timed_sizes);
BENCHMARK(BM_EntryScreenMemory)->Apply(sizes);
