#pragma once
// The help memo as the conversion's line reader: the units file is read as the
// memo displays it, a line wider than the memo as one piece per wrapped line.
#include <string>
#include <vector>

#include "data/line_splitter.h"
#include "platform/vcl/memo.h"

class MemoLines : public LineSplitter {
 public:
  explicit MemoLines(vcl::Memo& memo) : memo_(memo) {}

  void clear() override { memo_.clear(); }
  void load_text(const std::string& bytes) override { memo_.load_text(bytes); }
  std::vector<std::string> displayed_lines() const override { return memo_.displayed_lines(); }

 private:
  vcl::Memo& memo_;
};
