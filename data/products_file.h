#pragma once
// The line format of "dados.tmr", the products working file: one line per
// product, seven fields joined by ",": code, the digit 1, name, unit, quantity
// (3 decimals), brand, unit price (4 decimals). For example
//   17,1,CANETA AZUL,CAIXA,12.500,ALFA,1.2500
//
// A text that holds a comma has no room in that form, so a line whose texts
// hold one carries them between double quotes, inner quotes doubled; such a
// line has more than six commas, which is how the reader knows it. Every line
// whose texts hold no comma is the plain form above, quotes and all.
// CR and LF end a line in this file and cannot be carried: they are left out.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/records.h"

// The product's line, without its line end.
std::string product_line(const TProduto& produto);
// The same appended to `linha`.
void write_product_line(std::string& linha, const TProduto& produto);

// Fills every field of `produto` from `linha`; never fails on content.
// `codigo_erro` gets the error position of each number reading.
void read_product_line(std::string_view linha, TProduto& produto, std::int32_t& codigo_erro);
