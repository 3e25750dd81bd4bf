#pragma once
// Loading, saving and release of the product table and of the description
// lines. Each file is read twice, once to count its lines and once to parse
// them, so that a table is sized once per load; the long steps show the
// progress window.
#include <cstdint>
#include <string>

#include "data/progress.h"
#include "data/tables.h"

// "P": the products from "dados.tmr", then the reports' description lines
// from "regdes.txt"; "A": the products, the entry screen's lines, then the
// reports' lines. A failed open or read raises EInOutError and leaves what was
// loaded so far.
void carrega_matriz(dad_state& state, const std::string& selector, Progress& progress);

// Replaces "dados.tmr" with products 0 to total_produtos - 1; a failure raises
// EInOutError and leaves the previous file whole.
void grava_dados(dad_state& state, Progress& progress);

// Empties every table; the counters keep their values.
void descarrega_matriz(dad_state& state);

// The writing part of grava_dados, which the conversion shares: shows the
// progress window, replaces "dados.tmr" with the first `count` products, and
// leaves the window shown.
void write_products_file(dad_state& state, std::int32_t count, Progress& progress);

// The bar's position after `done` of `total` items.
inline int percent_done(std::int64_t done, std::int32_t total) {
  return static_cast<int>(done * 100 / total);
}
