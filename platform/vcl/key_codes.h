#pragma once
// The control characters that the key-press hooks see for the keys the
// windows react to, as Windows types them.

namespace vcl {

constexpr char kBackspace = 0x08;
constexpr char kEnter = 0x0D;
constexpr char kEsc = 0x1B;

}  // namespace vcl
