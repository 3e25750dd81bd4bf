#pragma once
// The new files of interrupted saves: each save's new file is named after its
// target and locked while the save runs, so a file of that pattern, owned by
// this user and without a lock, is what a killed save left behind.
#include <string>

namespace rtl {

// The pattern's prefix for a target's own name (without its folder).
std::string save_file_prefix(const std::string& target_base);

// Locks the new file open at `fd` for its save; false when the file system
// keeps no locks (its leftovers then stay).
bool lock_save_file(int fd);

// Removes from `folder` ("" for the current one) every regular file of this
// user named by the pattern of `target_base` that no running save holds.
// Never fails.
void remove_save_leftovers(const std::string& folder, const std::string& target_base);

}  // namespace rtl
