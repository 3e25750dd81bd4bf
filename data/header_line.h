#pragma once
// The first line of the delivered header "REGCAB.TXT", as the supplier check
// reads it and as the registration rewrites it. Its items: 0 city, 1 not
// interpreted, 2 supplier's name, 3 not interpreted, 4 process number, 5 kind
// of purchase, 6 the supplier's CNPJ or CPF number.
#include <string>
#include <vector>

// Opens "regcab.txt", reads its first line and closes it.
std::string read_header_line();

// True when item 2 holds anything once characters 0 to 32 are taken off both
// ends; a list without item 2 raises "List index out of bounds (2)".
bool header_names_supplier(const std::vector<std::string>& items);

// The registered line: items 0 and 1, the typed name, items 3, 4 and 5 and the
// typed number, every one quoted but item 1, which is quoted only when it
// holds a comma, a quote or a byte of code 0 to 32. A quote inside a quoted
// item is doubled, so the line reads back with the same items. A list without items
// 0 to 5 raises "List index out of bounds (%d)" with the first missing index.
std::string registration_line(const std::vector<std::string>& items, const std::string& nome,
                              const std::string& cnpj);

// Replaces the whole header file by this one line and CR LF; a failure leaves
// the delivered file whole.
void rewrite_header(const std::string& line);
