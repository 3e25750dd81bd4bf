#pragma once
// A monotonic clock that is cheap to read many times a second: a few
// nanoseconds, where the precise clock costs some thirty. Its readings move in
// steps of the system's tick (a few milliseconds).
#include <cstdint>

namespace rtl {

// Milliseconds since an arbitrary start; never goes back.
std::int64_t coarse_milliseconds();

}  // namespace rtl
