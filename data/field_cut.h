#pragma once
// The field cut the line readers of the delivered and working files are built
// from.
#include <string>

// The text before the first "," of `linha`, which loses it and the comma; when
// `linha` holds no ",", the empty text, and `linha` stays as it was.
std::string field_cut(std::string& linha);
