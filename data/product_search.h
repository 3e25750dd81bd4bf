#pragma once
// The walk of the two searches over the loaded product table. It changes no
// product; the window loads the table before it and releases it after.
#include <string>

#include "data/tables.h"

// Visits every product the table holds, from the first to the last, `atual` on
// each, and lets every match set `marcador` to its index: the last match in
// table order wins, and with none `marcador` stays -1. With `tipo_busca` "C"
// the text is read as a whole number into `contador` and matches a product of
// that `codigo`; with any other `tipo_busca` it matches a product whose `nome`
// holds it as one run of characters, letter case counting, and an empty text
// is in no name.
void find_product(dad_state& state, const std::string& texto);
