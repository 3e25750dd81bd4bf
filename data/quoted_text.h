#pragma once
// Texts between double quotes, for every line reader and writer that meets
// one: a quoted text runs from the opening quote to the next lone quote, and a
// doubled quote inside stands for one. What a text left open gives, and what
// may follow the closing quote, each reader decides for itself.
#include <cstddef>
#include <string>
#include <string_view>

struct QuotedText {
  std::string text;     // after the opening quote, doubled quotes undone
  std::size_t end = 0;  // just after the closing quote; the line's size when open
  bool closed = false;
};

// The quoted text whose opening quote stands at `open` in `line`.
QuotedText read_quoted(std::string_view line, std::size_t open);

// `text` between double quotes with each quote inside doubled: read_quoted
// gives it back whole.
std::string write_quoted(std::string_view text);
