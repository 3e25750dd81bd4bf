#pragma once
// Every file-service test runs in a fresh folder and leaves no fault planned.
#include <gtest/gtest.h>

#include "platform/rtl/faults.h"
#include "support/temp_folder.h"

class InTempFolder : public ::testing::Test {
 protected:
  ~InTempFolder() override { rtl::faults::clear(); }

  TempFolder folder;
};
