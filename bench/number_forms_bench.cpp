// Formatting and reading one million prices with the system's number forms,
// and the same values with std::to_chars / std::from_chars for scale: every
// field of every load and save goes through these forms.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "data/numbers.h"

namespace {

// Length of both value lists and so of each text list made from them. The milliseconds reported
// per iteration scale with it.
constexpr std::size_t kCount = 1'000'000;

// Unit prices with up to four decimals, below 100000.
const std::vector<double>& prices() {
  // Built on the first call and kept until exit. The library may call a benchmark function several
  // times to settle its iteration count, and the list is paid for once, before the timed loop. The
  // fixed seed gives the same values on each run with the same standard library.
  static const std::vector<double> values = [] {
    std::mt19937_64 random(1);
    // Drawn as whole ten-thousandths so that no price has a fifth decimal: 123456 becomes 12.3456,
    // and the range runs from 0.0001 to 99999.9999.
    std::uniform_int_distribution<long long> ten_thousandths(1, 999'999'999);
    std::vector<double> result(kCount);
    for (double& price : result) price = static_cast<double>(ten_thousandths(random)) / 1e4;
    return result;
  }();
  return values;
}

const std::vector<std::int32_t>& codes() {
  static const std::vector<std::int32_t> values = [] {
    std::mt19937_64 random(2);
    std::uniform_int_distribution<std::int32_t> code(1, 999'999);
    std::vector<std::int32_t> result(kCount);
    for (std::int32_t& c : result) c = code(random);
    return result;
  }();
  return values;
}

// Runs while a benchmark's arguments are evaluated, so writing these texts is not part of any
// reading time.
template <typename Value, typename Format>
std::vector<std::string> texts_of(const std::vector<Value>& values, Format format) {
  std::vector<std::string> texts;
  texts.reserve(values.size());
  for (const Value& value : values) texts.push_back(format(value));
  return texts;
}

std::string std_fixed(double value, int decimals) {
  // The longest price, "99999.9999", takes 10 characters. The error result is not examined, so
  // values must stay small enough for the buffer.
  char text[64];
  const auto end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  return std::string(text, end.ptr);
}

std::string std_general(double value) {
  char text[64];
  // Fifteen significant digits at most, with no trailing zeros: 12.3456 gives "12.3456".
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
  return std::string(text, end.ptr);
}

std::string std_whole(std::int32_t value) {
  char text[16];
  // An int32 needs at most 11 characters, as in "-2147483648". to_chars writes no closing NUL, so
  // the returned pointer marks the end.
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

template <typename Number>
Number std_read(const std::string& text) {
  // Stays zero when from_chars finds no number. It skips no leading blanks, so the texts must
  // start with the number itself.
  Number value{};
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The prices in file notation (as "dados.tmr" holds them once trimmed), in
// the general form of the proposal's sum, and the codes; each also as
// std::to_chars writes it, for std::from_chars.
const std::vector<std::string>& file_prices() {
  static const auto texts = texts_of(prices(), [](double p) { return fixed_number(p, 0, 4); });
  return texts;
}
const std::vector<std::string>& general_prices() {
  static const auto texts = texts_of(prices(), [](double p) { return general_number(p); });
  return texts;
}
const std::vector<std::string>& std_general_prices() {
  static const auto texts = texts_of(prices(), std_general);
  return texts;
}
const std::vector<std::string>& code_texts() {
  static const auto texts = texts_of(codes(), std_whole);
  return texts;
}

template <typename Value, typename Format>
void format_all(benchmark::State& state, const std::vector<Value>& values, Format format) {
  for (auto _ : state) {
    std::size_t length = 0;
    for (const Value& value : values) length += format(value).size();
    // Using the total length keeps the compiler from dropping the formatting. The time includes
    // creating and destroying each returned text.
    benchmark::DoNotOptimize(length);
  }
  // One iteration is a pass over the whole list, so items are iterations times list length, which
  // gives a rate per value.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}

template <typename Read>
void read_all(benchmark::State& state, const std::vector<std::string>& texts, Read read) {
  for (auto _ : state) {
    // Each result is kept alive on its own, since nothing adds them up.
    for (const std::string& text : texts) benchmark::DoNotOptimize(read(text));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}

void BM_fixed_number(benchmark::State& state) {
  format_all(state, prices(), [](double p) { return fixed_number(p, 9, 4); });
}
void BM_fixed_number_std(benchmark::State& state) {
  format_all(state, prices(), [](double p) { return std_fixed(p, 4); });
}
void BM_pattern_number(benchmark::State& state) {
  format_all(state, prices(), [](double p) { return pattern_number("####,##0.00##", p); });
}
void BM_general_number(benchmark::State& state) {
  format_all(state, prices(), [](double p) { return general_number(p); });
}
void BM_general_number_std(benchmark::State& state) { format_all(state, prices(), std_general); }
void BM_whole_number(benchmark::State& state) {
  format_all(state, codes(), [](std::int32_t c) { return whole_number(c); });
}
void BM_whole_number_std(benchmark::State& state) { format_all(state, codes(), std_whole); }

void BM_read_real(benchmark::State& state) {
  read_all(state, file_prices(), [](const std::string& t) { return read_real(t).value; });
}
// Parses the very texts BM_read_real parses, so the two differ only in the reader.
void BM_read_real_std(benchmark::State& state) { read_all(state, file_prices(), std_read<double>); }
void BM_read_with_default(benchmark::State& state) {
  read_all(state, general_prices(), [](const std::string& t) { return read_with_default(t, 0); });
}
void BM_read_with_default_std(benchmark::State& state) {
  // Unlike the read_real pair, each side here reads the texts of its own general form.
  read_all(state, std_general_prices(), std_read<double>);
}
void BM_read_whole(benchmark::State& state) {
  read_all(state, code_texts(), [](const std::string& t) { return read_whole(t).value; });
}
// Both whole-number readers share the texts std_whole wrote.
void BM_read_whole_std(benchmark::State& state) {
  read_all(state, code_texts(), std_read<std::int32_t>);
}

}  // namespace

// Each form beside its standard counterpart (the pattern number beside fixed
// notation with four decimals).
BENCHMARK(BM_fixed_number)->Unit(benchmark::kMillisecond);
// With a million values per iteration, milliseconds read directly as nanoseconds per value: 80 ms
// means 80 ns each.
BENCHMARK(BM_fixed_number_std)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_pattern_number)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_general_number)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_general_number_std)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_whole_number)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_whole_number_std)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_real)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_real_std)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_with_default)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_with_default_std)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_whole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_whole_std)->Unit(benchmark::kMillisecond);
