/*
 * Exercises the fault plans that let other tests make a chosen file operation fail. A plan is set
 * first; each take() then counts one operation and returns the errno to simulate, or 0. The plans
 * are shared by the whole program, so the fixture's guard keeps them from leaking between tests.
 */
#include "platform/rtl/faults.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "support/fault_guard.h"

namespace {

using rtl::faults::Op;

class FaultPlan : public ::testing::Test {
 protected:
  FaultGuard fault_guard;
};

TEST_F(FaultPlan, AFaultOfAKindHitsOnlyTheNthOperationOfThatKind) {
  rtl::faults::fail(Op::Write, 2, ENOSPC);
  EXPECT_EQ(rtl::faults::take(Op::Open), 0);
  EXPECT_EQ(rtl::faults::take(Op::Write), 0);
  EXPECT_EQ(rtl::faults::take(Op::Read), 0);
  EXPECT_FALSE(rtl::faults::struck());
  EXPECT_EQ(rtl::faults::take(Op::Write), ENOSPC);
  EXPECT_TRUE(rtl::faults::struck());
  EXPECT_EQ(rtl::faults::take(Op::Write), 0) << "a fault strikes once";
}

// The kinds differ on purpose: the third operation fails although it is the first Rename.
TEST_F(FaultPlan, AFaultOfAnyKindCountsEveryOperation) {
  rtl::faults::fail_any(3, EIO);
  const std::vector<int> taken = {rtl::faults::take(Op::Open), rtl::faults::take(Op::Flush),
                                  rtl::faults::take(Op::Rename), rtl::faults::take(Op::Sync)};
  EXPECT_EQ(taken, (std::vector<int>{0, 0, EIO, 0}));
}

TEST_F(FaultPlan, AnActionRunsJustBeforeItsOperation) {
  int runs = 0;
  rtl::faults::before(Op::Close, 2, [&runs] { ++runs; });
  rtl::faults::take(Op::Close);
  EXPECT_EQ(runs, 0);
  rtl::faults::take(Op::Close);
  EXPECT_EQ(runs, 1);
  rtl::faults::take(Op::Close);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(rtl::faults::struck()) << "an action is no fault";
}

// Each plan set after the first strike targets the very next Open, so any plan that survived
// clear() would show in the final take() or in runs.
TEST_F(FaultPlan, ClearingRemovesEveryPlanAndTheStrike) {
  rtl::faults::fail(Op::Open, 1, EROFS);
  EXPECT_EQ(rtl::faults::take(Op::Open), EROFS);
  rtl::faults::fail(Op::Open, 1, EROFS);
  rtl::faults::fail_any(1, EIO);
  int runs = 0;
  rtl::faults::before(Op::Open, 1, [&runs] { ++runs; });
  rtl::faults::clear();
  EXPECT_FALSE(rtl::faults::struck());
  EXPECT_EQ(rtl::faults::take(Op::Open), 0);
  EXPECT_EQ(runs, 0);
}

}  // namespace
