#pragma once
// Clears the fault plan when it goes, so that a fault one test planned and did
// not meet never hits the next test. A fixture holds one as a member.
#include "platform/rtl/faults.h"

class FaultGuard {
 public:
  FaultGuard() { rtl::faults::clear(); }
  ~FaultGuard() { rtl::faults::clear(); }
  FaultGuard(const FaultGuard&) = delete;
  FaultGuard& operator=(const FaultGuard&) = delete;
};
