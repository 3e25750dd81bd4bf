#pragma once
// The input/output code that an operation raised, or 0 when it raised nothing.
#include <utility>

#include "platform/rtl/errors.h"

template <typename Operation>
int io_code_of(Operation&& operation) {
  try {
    std::forward<Operation>(operation)();
  } catch (const rtl::EInOutError& error) {
    return error.code();
  }
  return 0;
}
