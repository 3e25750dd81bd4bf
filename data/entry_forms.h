#pragma once
// The texts the entry screen shows for a product, and the readings of what the
// supplier types into its price field. Pure forms: the window only places them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"

// The price field's form: 4 decimals, decimal comma, leading blanks kept
// ("  12,5000").
std::string price_form(double valor_unitario);

// The quantity label's form: 2 decimals, decimal comma, no blanks.
std::string quantity_form(double quantidade);

// The line total as the display shows it: quantity times price in extended
// precision, by pattern, cut after two decimals, no blanks.
std::string line_total_form(const TProduto& produto);

// The line total as a change of the price field shows it: the same pattern
// kept to its first 20 characters before the cut; with no "," among them (a
// total of 10^15 or more) only their first two characters.
std::string typed_line_total_form(const TProduto& produto);

// The product's description lines joined for its memo: each line of the code,
// in table order, as a blank followed by the line without its trailing blanks.
// Reads no further than `count` rows, nor past the table.
std::string description_text(const std::vector<TDescricao>& lines, std::int32_t count,
                             std::int32_t codigo);

// The price a text of the price field stands for: its first 20 characters,
// without blanks, its first "," made ".", by the reading of reals. Blanks are
// left out because the supplier cannot type them: the only blank a field can
// hold is the display's own, and it must never change the price read.
double read_price_text(std::string_view text);

// True when four characters already follow the text's decimal separator (its
// first ".", or without one its first ","), so no further character may be
// typed.
bool decimals_full(std::string_view text);
