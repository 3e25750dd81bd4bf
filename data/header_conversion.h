#pragma once
// The header conversion: the first line of "REGCAB.TXT" becomes the header
// record and the working file "cliente.tmr".
//
// The line is cut at commas and each kept item loses its first and last
// character. A comma inside a quoted item stays in the item, and a quoted item
// reads a doubled quote as one, so that a name the registration wrote with a
// comma or a quote comes back whole; a line without either inside its items
// reads exactly as the plain cut reads it.
#include <string>

#include "data/records.h"

TCliente parse_header_line(std::string line);

// Reads the header's first line into `cliente` (flag 0) and writes it as the
// one record of "cliente.tmr".
void cria_tab_dados(TCliente& cliente);
