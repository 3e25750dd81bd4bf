#include "platform/rtl/faults.h"

// The program's plan: no operation ever fails on purpose, and there is no
// state to plan with; only the tests link the plan that does.
namespace rtl::faults {

int take(Op) { return 0; }

}  // namespace rtl::faults
