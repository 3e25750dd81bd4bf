#pragma once
// The field cut the line readers of the delivered and working files are built
// from.
#include <string_view>

// The text before the first "," of `linha`, which loses it and the comma; when
// `linha` holds no ",", the empty text, and `linha` stays as it was. The field
// is a view of the line's own bytes: nothing is copied or moved.
std::string_view field_cut(std::string_view& linha);
