#pragma once
// Bounds the address space for the life of the object, so that an allocation
// far larger than the memory fails whatever the system's overcommit policy,
// instead of being granted and then filled.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>
#include <string>

class AddressSpaceLimit {
 public:
  // Leaves room for `extra` bytes beyond what the process has mapped now.
  explicit AddressSpaceLimit(rlim_t extra) {
    ::getrlimit(RLIMIT_AS, &saved_);
    rlimit limit = saved_;
    const rlim_t wanted = mapped_bytes() + extra;
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > wanted) limit.rlim_cur = wanted;
    if (::setrlimit(RLIMIT_AS, &limit) != 0) ADD_FAILURE() << "cannot bound the address space";
  }
  ~AddressSpaceLimit() { ::setrlimit(RLIMIT_AS, &saved_); }
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

 private:
  static rlim_t mapped_bytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
      if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
    ADD_FAILURE() << "cannot read the process's size";
    return 0;
  }

  rlimit saved_{};
};

// Around a read that must never run without end: should it do so after all,
// it fails with "Out of memory" instead of taking the machine's memory. The
// address sanitizer reserves more address space than any such bound leaves,
// so under it there is none.
#if defined(__SANITIZE_ADDRESS__)
struct EndlessReadBound {
  EndlessReadBound() {}  // not trivial, so a guard held in a block is no unused variable
};
#else
struct EndlessReadBound : AddressSpaceLimit {
  EndlessReadBound() : AddressSpaceLimit(rlim_t{1} << 30) {}
};
#endif
