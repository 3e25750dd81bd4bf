#pragma once
// The text operations the file readers are built from, and the three text
// helpers of the main window. Positions count from 1, as the readers' rules do.
#include <cstddef>
#include <string>
#include <string_view>

// Removes trailing, then leading blanks (the space character only).
std::string retira_brancos(std::string text);
// The same as a view of the text's own bytes.
std::string_view without_outer_blanks(std::string_view text);
// Replaces the first "." by "," (and the first "," by "."); further ones stay.
std::string ponto_virgula(std::string text);
std::string virgula_ponto(std::string text);

// The part from `start` for `count` characters (a start below 1 counts as 1,
// without shortening the count).
std::string text_copy(std::string_view text, int start, int count);
// Inserts `inserted` at `position` (below 1: in front; past the end: appended),
// keeping at most `capacity` characters.
void text_insert(std::string_view inserted, std::string& text, int position,
                 std::size_t capacity = std::string::npos);
