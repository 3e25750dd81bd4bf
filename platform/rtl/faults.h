#pragma once
// Fault injection for tests: makes the Nth operation of a kind, or the Nth file
// operation of any kind, fail with an errno, so that every failure path can be
// run without a broken disk; and runs an action just before an operation, so
// that what another copy of the program does in between can be staged. The
// file services only take(); the program links a plan whose take() never fails
// and that has nothing to plan with, only the tests link the planning.
#include <functional>

namespace rtl::faults {

// Lock is the taking of a save's lock on its new file, Flush a write of
// buffered bytes to the file, Sync its fsync, Claim the lock on the folder.
enum class Op { Open, Lock, Read, Write, Flush, Sync, Close, Rename, Claim };

// The nth (from 1) operation of this kind from now on fails with err.
void fail(Op op, int nth, int err);
// The nth (from 1) operation of any kind from now on fails with err.
void fail_any(int nth, int err);
// Runs `action` just before the nth (from 1) operation of this kind from now on.
void before(Op op, int nth, std::function<void()> action);
// True once a planned fault has been returned since the last clear.
bool struck();
// Removes every planned fault and action and restarts the counts.
void clear();

// Called by the file services before each operation: the errno to fail with, or 0.
int take(Op op);

}  // namespace rtl::faults
