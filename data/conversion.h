#pragma once
// The conversion of the delivered product files: "regmed.txt" (units of
// measure, read through the help memo's lines) and "regout.txt" (the product
// list) become "dados.tmr", every price 0 and every brand empty; the header
// record is marked converted and written to "cliente.tmr"; every table is
// released.
#include "data/line_splitter.h"
#include "data/progress.h"
#include "data/tables.h"

// Stops at the first failing step and raises its error (EFOpenError for a
// delivered file, EInOutError for a working file), leaving the tables, the memo
// and the progress window as they were at the failure; a working file that
// could not be written stays as it was. The header record is marked converted
// only once "cliente.tmr" holds the mark, so a failed write of that file
// leaves the next command to convert again.
void cria_tab_produtos(dad_state& state, LineSplitter& memo, Progress& progress);
