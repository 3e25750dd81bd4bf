#pragma once
// The one routine through which every text of every report is printed, and the
// conversion of the program's own UTF-8 constants into the reports' code page.
// Report texts are Windows-1252 bytes, as the tables hold them; they become
// Unicode only here, where they meet the report engine.
#include <cstdint>
#include <string>
#include <string_view>

namespace report {
class ReportSystem;
}

// Prints `texto` in `fonte` at `tamanho` points with its baseline at `y` (cm) on
// the report that `RvSystem1` is generating. A negative `x` centres the text on
// a 21 cm sheet, an `x` of exactly 0 on 27 cm; nothing is cut or moved, so a
// text wider than the sheet starts left of its edge. Only while the print
// callback runs.
void imprime_texto(report::ReportSystem& RvSystem1, const std::string& texto,
                   const std::string& fonte, double y, double x, std::int32_t tamanho);

// A constant text of the program, written in UTF-8, as Windows-1252 bytes.
std::string ansi_text(std::string_view utf8);
