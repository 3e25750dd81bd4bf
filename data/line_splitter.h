#pragma once
// What the conversion needs of the help memo, through which it reads the units
// file: the memo's own word wrap decides what a line is. The main window's
// memo implements it; tests fake it.
#include <string>
#include <vector>

class LineSplitter {
 public:
  virtual ~LineSplitter() = default;
  // Empties the memo.
  virtual void clear() = 0;
  // Replaces the memo's text with a file's bytes (ANSI), split as a loaded
  // file is: CR LF, a lone CR or a lone LF end a line, a NUL ends the text.
  virtual void load_text(const std::string& bytes) = 0;
  // The lines as the memo displays them, a line wider than the memo as one
  // piece per wrapped line; one empty last line left out.
  virtual std::vector<std::string> displayed_lines() const = 0;
};
