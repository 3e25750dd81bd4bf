#pragma once
// "regin.txt", the final proposal's data for the purchasing office: one line
// per priced product, in table order, each ended by CR LF:
//   code,unit price,"brand",quantity        for example   1234,12.5000,"XYZ",1500.25
// Code and price in file notation without blanks, the price with 4 decimals;
// the brand without its outer blanks and unescaped, so its bytes stay those
// typed; the quantity with the digits of the reports' form in file notation.
#include <string>

#include "data/diskette_files.h"
#include "data/progress.h"
#include "data/tables.h"

// The product's line, without its line end.
std::string proposal_line(const TProduto& produto);

// Replaces "regin.txt" with the lines of the priced products, showing the
// progress window. A failed create, write or close raises EInOutError and
// leaves the previous file whole (or none where there was none).
void grava_dados_finais(dad_state& state, Progress& progress);
