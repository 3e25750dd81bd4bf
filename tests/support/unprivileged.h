#pragma once
// Runs a part of a test as a user without privileges, so that what the
// permission bits refuse is refused by the system also when the tests run as
// the superuser (as CI does), whom no permission bit stops.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

// A folder that every user can read and enter, and no one can write in.
inline void readable_by_all_writable_by_none(const std::filesystem::path& folder) {
  std::filesystem::permissions(folder, std::filesystem::perms(0555));
}

// What `part` returns, 0 to 254: in this process when it has no privileges,
// else in a child process that first becomes the user "nobody". The part
// reports through its result alone (a child's failed expectation is lost).
inline int as_unprivileged(const std::function<int()>& part) {
  if (::geteuid() != 0) return part();
  constexpr uid_t kNobody = 65534;
  const pid_t child = ::fork();
  if (child < 0) {
    ADD_FAILURE() << "cannot start a process";
    return -1;
  }
  if (child == 0) {
    const bool dropped =
        ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
    ::_exit(dropped ? part() & 0xff : 255);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 255) {
    ADD_FAILURE() << "the part without privileges did not run to its end";
    return -1;
  }
  return WEXITSTATUS(status);
}
