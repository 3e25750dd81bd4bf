#include <array>
#include <utility>

#include "platform/rtl/faults.h"

namespace rtl::faults {
namespace {

constexpr std::size_t kKinds = static_cast<std::size_t>(Op::Claim) + 1;

struct Plan {
  int remaining = 0;  // operations left before the failing one; 0 = none planned
  int err = 0;

  // True when this call is the planned one.
  bool due() { return remaining != 0 && --remaining == 0; }
};

struct Action {
  int remaining = 0;
  std::function<void()> run;
};

struct State {
  std::array<Plan, kKinds> by_kind;
  Plan any;
  std::array<Action, kKinds> actions;
  bool struck = false;
};

State state;

std::size_t index_of(Op op) { return static_cast<std::size_t>(op); }

}  // namespace

void fail(Op op, int nth, int err) { state.by_kind[index_of(op)] = Plan{nth, err}; }

void fail_any(int nth, int err) { state.any = Plan{nth, err}; }

void before(Op op, int nth, std::function<void()> action) {
  state.actions[index_of(op)] = Action{nth, std::move(action)};
}

bool struck() { return state.struck; }

void clear() { state = State{}; }

int take(Op op) {
  Action& action = state.actions[index_of(op)];
  if (action.remaining != 0 && --action.remaining == 0) {
    // Moved out first: the action may plan the next one.
    auto run = std::move(action.run);
    run();
  }
  int err = 0;
  if (Plan& p = state.by_kind[index_of(op)]; p.due()) err = p.err;
  if (state.any.due() && err == 0) err = state.any.err;
  if (err != 0) state.struck = true;
  return err;
}

}  // namespace rtl::faults
