#pragma once
// The bytes the header's comma text splits at and that the supplier's name
// loses at both ends: codes 0 to 32, the space and every control character.
#include <algorithm>
#include <string_view>

inline bool is_blank_or_control(char c) { return static_cast<unsigned char>(c) <= 32; }

// True for a text of such bytes only, the empty text included.
inline bool only_blanks_or_controls(std::string_view text) {
  return std::all_of(text.begin(), text.end(), is_blank_or_control);
}
