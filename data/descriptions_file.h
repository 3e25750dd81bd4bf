#pragma once
// The line format of "regdes.txt", the delivered description lines: a
// product code, a comma, and the line's text between double quotes.
#include <cstdint>
#include <string_view>

#include "data/records.h"

// Fills `descricao` from `linha`; never fails on content.
// Only the first comma splits, and whatever stands at the two ends of the rest
// goes, quote or not. `codigo_erro` gets the code reading's error position.
void read_description_line(std::string_view linha, TDescricao& descricao,
                           std::int32_t& codigo_erro);
