#pragma once
// The help text's sections: each screen's help lies at fixed character
// offsets of the text as the help memo holds it, every line break counted as
// CR LF whatever the file has.
#include <cstddef>
#include <string>

// Cuts `text` down to the section of `modo_ajuda` (1 header display, 2 product
// entry, 3 search by code, 4 search by name) by removing its fixed ranges, each
// counted in the text the removal before it left, a start or an end beyond the
// text taken as its end. Answers where the last removal was made, which is
// where the insertion point stays; another value cuts nothing and answers 0.
std::size_t cut_help_section(std::string& text, int modo_ajuda);
