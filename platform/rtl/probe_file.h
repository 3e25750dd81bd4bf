#pragma once
// The medium probe's file operations: they report a failure as an
// input/output code instead of raising it, since the start-up decides on it.
#include <string>

namespace rtl {

// Creates an empty file, replacing a symbolic link rather than following it,
// and closes it. Returns the input/output code of a failure (0 on success).
int create_empty_file(const std::string& name);

// Opens an existing file for writing and closes it, changing nothing in it; a
// file marked read-only is refused. Returns the input/output code of a failure
// (0 on success).
int open_for_writing(const std::string& name);

}  // namespace rtl
