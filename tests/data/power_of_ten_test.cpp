// Powers of ten in extended precision, held against the C library's reading
// of "1e<n>", which rounds the exact decimal value once to the extended format.
#include "data/power_of_ten.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "data/numbers.h"

namespace {

extended correctly_rounded(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

// Every bit of an extended value, for the failure messages.
std::string bits(extended value) {
  char text[40];
  std::snprintf(text, sizeof text, "%La", value);
  return text;
}

TEST(PowerOfTen, EveryPowerInTheExtendedRangeIsCorrectlyRounded) {
  for (int n = 0; n <= LDBL_MAX_10_EXP; ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(bits(power_of_ten(n)), bits(correctly_rounded("1e" + std::to_string(n))));
  }
}

TEST(PowerOfTen, ReadingsScaleByTheCorrectlyRoundedPower) {
  // A whole number of one digit is multiplied once: the result is the power itself.
  for (const char* exponent : {"43", "73", "100", "4000"}) {
    SCOPED_TRACE(exponent);
    const extended power = correctly_rounded(std::string("1e") + exponent);
    EXPECT_EQ(bits(read_with_default(std::string("1E") + exponent, 0)), bits(power));
    EXPECT_EQ(bits(scale_by_power_of_ten(1, std::atoi(exponent))), bits(power));
    EXPECT_EQ(bits(scale_by_power_of_ten(1, -std::atoi(exponent))), bits(1 / power));
  }
}

TEST(PowerOfTen, BeyondTheExtendedRangeLeavesIt) {
  constexpr extended kInfinity = std::numeric_limits<extended>::infinity();
  EXPECT_EQ(scale_by_power_of_ten(1, LDBL_MAX_10_EXP + 1), kInfinity);
  EXPECT_EQ(scale_by_power_of_ten(1, -30'000), 0);
  EXPECT_EQ(scale_by_power_of_ten(LDBL_TRUE_MIN, 9'900), kInfinity);
  EXPECT_EQ(scale_by_power_of_ten(LDBL_MAX, -9'900), 0);
}

}  // namespace
