#pragma once
// Fault injection for tests: makes the Nth operation of a kind fail with an
// errno, so that every failure path can be run without a broken disk.

namespace rtl::faults {

enum class Op { Open, Read, Write, Close };

// The nth (from 1) operation of this kind from now on fails with err.
void fail(Op op, int nth, int err);
// Removes every planned fault and restarts the counts.
void clear();

// Called by the file services before each operation: the errno to fail with, or 0.
int take(Op op);

}  // namespace rtl::faults
