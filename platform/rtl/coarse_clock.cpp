/*
 * Joins the kernel's seconds and nanoseconds into whole milliseconds, rounding down: 2 s and
 * 5,999,999 ns give 2005.
 */
#include "platform/rtl/coarse_clock.h"

#include <ctime>

namespace rtl {

std::int64_t coarse_milliseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

}  // namespace rtl
