#pragma once
// The input/output code, or the message, that an operation raised: 0 or the
// empty text when it raised nothing.
#include <string>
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

template <typename Operation>
std::string message_of(Operation&& operation) {
  try {
    std::forward<Operation>(operation)();
  } catch (const rtl::EInOutError& error) {
    return error.what();
  }
  return std::string();
}
