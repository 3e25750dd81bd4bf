#pragma once
// A file of fixed-size records, read and written whole.
#include <cstddef>
#include <string>

namespace rtl {

// Opens the file for reading and writing, reads its first record of `size`
// bytes and closes it. Raises EInOutError: access denied for a file marked
// read-only, read beyond end of file for a shorter one.
std::string read_first_record(const std::string& name, std::size_t size);

}  // namespace rtl
