#pragma once
// A text of fixed capacity N: assigning a longer text keeps its first N bytes,
// as the records and their working files count. The bytes live in the object
// itself, so a table of records is one block, with no block per text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

template <std::size_t N>
class ShortString {
  static_assert(N > 0 && N < 256, "the length is kept in one byte");

 public:
  static constexpr std::size_t capacity = N;

  ShortString() = default;
  ShortString(std::string_view text) { assign(text); }  // NOLINT: assignment keeps what fits
  ShortString& operator=(std::string_view text) {
    assign(text);
    return *this;
  }

  std::string_view str() const { return std::string_view(bytes_, length_); }
  operator std::string_view() const { return str(); }          // NOLINT: read as a plain text
  operator std::string() const { return std::string(str()); }  // NOLINT: a copy to work on
  std::size_t size() const { return length_; }
  bool empty() const { return length_ == 0; }

  friend bool operator==(const ShortString& a, const ShortString& b) { return a.str() == b.str(); }
  friend bool operator!=(const ShortString& a, const ShortString& b) { return !(a == b); }

 private:
  // memmove: the text may be a view of these very bytes. An empty view may
  // hold no pointer at all, which no copy may be given.
  void assign(std::string_view text) {
    length_ = static_cast<std::uint8_t>(text.size() < N ? text.size() : N);
    if (length_ > 0) std::memmove(bytes_, text.data(), length_);
  }

  std::uint8_t length_ = 0;
  char bytes_[N] = {};
};
