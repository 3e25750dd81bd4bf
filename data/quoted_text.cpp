/*
 * Scans and builds quoted texts byte by byte, the reader undoing the doubling of quotes that the
 * writer applies.
 */
#include "data/quoted_text.h"

QuotedText read_quoted(std::string_view line, std::size_t open) {
  QuotedText quoted;
  for (std::size_t i = open + 1; i < line.size(); ++i) {
    if (line[i] != '"') {
      quoted.text.push_back(line[i]);
    } else if (i + 1 < line.size() && line[i + 1] == '"') {
      quoted.text.push_back('"');
      // Skips the pair's second quote, or it would close the text: "a""b" gives a"b and end 6.
      ++i;
    } else {
      quoted.end = i + 1;
      quoted.closed = true;
      return quoted;
    }
  }
  quoted.end = line.size();
  return quoted;
}

std::string write_quoted(std::string_view text) {
  std::string written;
  written.reserve(text.size() + 2);
  written += '"';
  for (char c : text) {
    if (c == '"') written += '"';
    written += c;
  }
  written += '"';
  return written;
}
