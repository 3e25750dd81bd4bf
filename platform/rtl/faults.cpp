#include "platform/rtl/faults.h"

#include <array>

namespace rtl::faults {
namespace {

struct Plan {
  int remaining = 0;  // operations left before the failing one; 0 = none planned
  int err = 0;
};

std::array<Plan, 4> plans;

Plan& plan_of(Op op) { return plans[static_cast<int>(op)]; }

}  // namespace

void fail(Op op, int nth, int err) { plan_of(op) = Plan{nth, err}; }

void clear() { plans = {}; }

int take(Op op) {
  Plan& p = plan_of(op);
  if (p.remaining == 0) return 0;
  if (--p.remaining > 0) return 0;
  return p.err;
}

}  // namespace rtl::faults
