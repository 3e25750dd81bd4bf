#pragma once
// A text of fixed capacity N: assigning a longer text keeps its first N bytes,
// as the records and their working files count.
#include <cstddef>
#include <string>
#include <string_view>

template <std::size_t N>
class ShortString {
 public:
  static constexpr std::size_t capacity = N;

  ShortString() = default;
  ShortString(std::string_view text) { assign(text); }  // NOLINT: assignment keeps what fits
  ShortString& operator=(std::string_view text) {
    assign(text);
    return *this;
  }

  const std::string& str() const { return text_; }
  operator const std::string&() const { return text_; }  // NOLINT: read as a plain text
  std::size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }

  friend bool operator==(const ShortString& a, const ShortString& b) { return a.text_ == b.text_; }
  friend bool operator!=(const ShortString& a, const ShortString& b) { return !(a == b); }

 private:
  void assign(std::string_view text) { text_.assign(text.substr(0, N)); }
  std::string text_;
};
