#pragma once
// The one codec between the files' Windows-1252 bytes and the toolkit's Unicode.
#include <QString>
#include <string>
#include <string_view>

namespace vcl {

QString from_ansi(std::string_view bytes);
// Characters that Windows-1252 cannot hold are left out.
std::string to_ansi(const QString& text);
// True when the character has a Windows-1252 byte.
bool fits_ansi(QChar c);

}  // namespace vcl
