/*
 * Finds files in the current directory whatever the case of the name given, and answers simple
 * questions about them. file_exists resolves the name itself, while is_marked_read_only needs one
 * that has already been through resolve_name.
 */
#include "platform/rtl/file_names.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace rtl {

bool same_name_ignoring_case(std::string_view a, std::string_view b) {
  // Only ASCII letters are folded; the bytes of accented UTF-8 letters must match exactly.
  auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string resolve_name(const std::string& name) {
  struct stat st;
  // lstat does not follow links, so even a dangling link counts as an exact match.
  if (::lstat(name.c_str(), &st) == 0) return name;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir("."), ::closedir);
  if (!dir) return name;
  std::string best;
  while (const dirent* entry = ::readdir(dir.get())) {
    // readdir promises no order, so the smallest name in byte order wins: "readme" finds README
    // before Readme.
    if (same_name_ignoring_case(name, entry->d_name) && (best.empty() || best > entry->d_name))
      best = entry->d_name;
  }
  return best.empty() ? name : best;
}

bool file_exists(const std::string& name) {
  struct stat st;
  return ::stat(resolve_name(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Tests the owner's write bit alone, not whether this process may write; a missing file gives
// false.
bool is_marked_read_only(const std::string& resolved_name) {
  struct stat st;
  return ::stat(resolved_name.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0;
}

std::string full_path(const std::string& name) {
  char buffer[4096];
  if (::getcwd(buffer, sizeof buffer) == nullptr) return name;
  return std::string(buffer) + "/" + name;
}

}  // namespace rtl
