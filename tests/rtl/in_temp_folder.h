#pragma once
// Every file-service test runs in a fresh folder and leaves no fault planned.
#include <gtest/gtest.h>

#include "support/fault_guard.h"
#include "support/temp_folder.h"

class InTempFolder : public ::testing::Test {
 protected:
  FaultGuard fault_guard;

  TempFolder folder;
};
