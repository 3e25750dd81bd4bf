#pragma once
// File names of the current directory, matched without regard to letter case,
// as on the medium the delivered files were written for.
#include <string>
#include <string_view>

namespace rtl {

// True when the two names are the same ignoring ASCII case.
bool same_name_ignoring_case(std::string_view a, std::string_view b);

// The name of the existing entry that matches `name` ignoring ASCII case (an
// exact match first), or `name` itself when none does.
std::string resolve_name(const std::string& name);

// True when a regular file of that name exists; a folder does not count. Never fails.
bool file_exists(const std::string& name);

// True when the file exists and carries no write permission for its owner: the
// "read-only" mark, which is honoured even for a user who could override it.
bool is_marked_read_only(const std::string& resolved_name);

// The absolute path of a name in the current directory, for messages.
std::string full_path(const std::string& name);

}  // namespace rtl
