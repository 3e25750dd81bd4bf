#pragma once
// Help texts for the tests of the help's sections, and what each section of a
// text holds, in offsets of the whole text (every line break as CR LF).
#include <algorithm>
#include <string>

// Characters a to b of a text, cut short by its end.
inline std::string slice(const std::string& text, std::size_t a, std::size_t b) {
  a = std::min(a, text.size());
  return text.substr(a, std::min(b, text.size()) - a);
}

// What each help value shows: 1 header display, 2 product entry, 3 search by
// code, 4 search by name.
inline std::string expected_section(const std::string& text, int modo_ajuda) {
  const std::size_t end = std::string::npos;
  switch (modo_ajuda) {
    case 1:
      return slice(text, 0, 1480) + slice(text, 11480, end);
    case 2:
      return slice(text, 1480, 2220) + slice(text, 3220, end);
    case 3:
      return slice(text, 2270, 2432) + slice(text, 4652, end);
    default:
      return slice(text, 2430, end);
  }
}

// A text without line ends in which every character tells roughly where it lies.
inline std::string marked_text(std::size_t length) {
  std::string text(length, ' ');
  for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('A' + (i / 100) % 26);
  return text;
}
