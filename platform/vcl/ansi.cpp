#include "platform/vcl/ansi.h"

#include <array>

namespace vcl {
namespace {

// Windows-1252's bytes 0x80 to 0x9F; 0 marks the five unassigned ones, which
// pass as the control characters of the same code, as Windows does.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Every byte's character, so that a whole text converts by plain look-ups.
constexpr std::array<char16_t, 256> kCharacters = [] {
  std::array<char16_t, 256> characters{};
  for (std::size_t b = 0; b < characters.size(); ++b)
    characters[b] = b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : static_cast<char16_t>(b);
  return characters;
}();

int byte_of(char16_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == u) return static_cast<int>(0x80 + i);
  return -1;
}

}  // namespace

// Written in place from the table rather than appended character by
// character: every text of a report passes here, some hundred thousand a run.
QString from_ansi(std::string_view bytes) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (unsigned char b : bytes) *out++ = QChar(kCharacters[b]);
  return text;
}

std::string to_ansi(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    int b = byte_of(c.unicode());
    if (b >= 0) bytes.push_back(static_cast<char>(b));
  }
  return bytes;
}

bool fits_ansi(QChar c) { return byte_of(c.unicode()) >= 0; }

}  // namespace vcl
