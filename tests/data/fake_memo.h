#pragma once
// A help memo that wraps its lines at a number of characters instead of pixels:
// a piece takes as many blank-separated words as fit, a word wider than the
// memo is broken inside, and the blank at a break is not displayed.
#include <string>
#include <vector>

#include "data/line_splitter.h"
#include "platform/rtl/text_reader.h"

class FakeMemo : public LineSplitter {
 public:
  explicit FakeMemo(std::size_t width = 60) : width_(width) {}

  void clear() override { lines_.clear(); }

  void load_text(const std::string& bytes) override {
    lines_.clear();
    rtl::split_list_lines(bytes, [this](std::string_view line) { lines_.emplace_back(line); });
  }

  std::vector<std::string> displayed_lines() const override {
    std::vector<std::string> pieces;
    for (std::string rest : lines_) {
      while (rest.size() > width_) {
        std::size_t blank = rest.rfind(' ', width_);
        if (blank == std::string::npos || blank == 0) {
          pieces.push_back(rest.substr(0, width_));
          rest.erase(0, width_);
        } else {
          pieces.push_back(rest.substr(0, blank));
          rest.erase(0, blank + 1);
        }
      }
      pieces.push_back(rest);
    }
    return pieces;
  }

  // The file's lines as loaded, before wrapping.
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::size_t width_;
  std::vector<std::string> lines_;
};
