/*
 * Checks that the coarse clock never runs backwards between quick readings and that it advances
 * with real time.
 */
#include "platform/rtl/coarse_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>

namespace {

TEST(CoarseClock, NeverGoesBack) {
  std::int64_t last = rtl::coarse_milliseconds();
  for (int i = 0; i < 100'000; ++i) {
    const std::int64_t now = rtl::coarse_milliseconds();
    ASSERT_GE(now, last);
    last = now;
  }
}

// Counted in milliseconds, give or take its tick.
TEST(CoarseClock, FollowsTheTimeThatPasses) {
  const std::int64_t before = rtl::coarse_milliseconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  const std::int64_t passed = rtl::coarse_milliseconds() - before;
  // The floor leaves 15 ms for the tick; the ceiling is loose because a sleep may overrun.
  EXPECT_GE(passed, 45);
  EXPECT_LT(passed, 5000);
}

}  // namespace
