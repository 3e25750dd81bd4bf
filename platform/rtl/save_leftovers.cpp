#include "platform/rtl/save_leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/rtl/descriptors.h"
#include "platform/rtl/file_names.h"

namespace rtl {
namespace {

// What mkstemp puts in place of its XXXXXX: six letters or digits.
constexpr std::size_t kUniqueLength = 6;

bool is_letter_or_digit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool is_leftover_name(std::string_view entry, std::string_view prefix) {
  if (entry.size() != prefix.size() + kUniqueLength) return false;
  const std::string_view unique = entry.substr(prefix.size());
  return same_name_ignoring_case(entry.substr(0, prefix.size()), prefix) &&
         std::all_of(unique.begin(), unique.end(), is_letter_or_digit);
}

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void remove_if_unlocked(const std::string& path) {
  struct stat named;
  if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return;
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat opened;
  if (!file.valid() || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return;
  // Only this user's saves made it; another user's file is never ours to remove.
  if (opened.st_uid != ::geteuid()) return;
  // Held: a save runs. Refused for another reason: the file system keeps no
  // locks, and nothing tells a leftover from a running save.
  if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) return;
  // Under the lock, the name must still lead to the file that was locked.
  if (::lstat(path.c_str(), &named) == 0 && same_file(opened, named)) ::unlink(path.c_str());
}

}  // namespace

// The marker keeps the pattern off names a user would give his own files,
// such as ".name.backup".
std::string save_file_prefix(const std::string& target_base) {
  return "." + target_base + ".~save-";
}

bool lock_save_file(int fd) {
  for (;;) {
    if (::flock(fd, LOCK_EX) == 0) return true;
    if (errno != EINTR) return false;
  }
}

void remove_save_leftovers(const std::string& folder, const std::string& target_base) {
  const std::string prefix = save_file_prefix(target_base);
  std::vector<std::string> leftovers;
  {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()),
                                            ::closedir);
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir.get()))
      if (is_leftover_name(entry->d_name, prefix)) leftovers.push_back(folder + entry->d_name);
  }
  for (const std::string& path : leftovers) remove_if_unlocked(path);
}

}  // namespace rtl
