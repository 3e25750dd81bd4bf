// The fixed-format number's digits held against the exact decimal expansion
// of the value, worked out here with integer arithmetic alone: the value is
// rounded once to 17 decimal places, never first to the extended format.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "data/numbers.h"

namespace {

// The exact decimal expansion of a finite, nonnegative extended value: its
// digits and how many of them stand after the decimal point.
struct Expansion {
  std::string digits;
  int decimals = 0;
};

// Multiplies a number held in limbs of nine decimal digits, lowest first.
void multiply(std::vector<std::uint64_t>& limbs, std::uint64_t factor) {
  constexpr std::uint64_t kLimb = 1'000'000'000;
  std::uint64_t carry = 0;
  for (std::uint64_t& limb : limbs) {
    const std::uint64_t product = limb * factor + carry;
    limb = product % kLimb;
    carry = product / kLimb;
  }
  for (; carry != 0; carry /= kLimb) limbs.push_back(carry % kLimb);
}

Expansion exact_expansion(extended value) {
  int exponent = 0;
  const extended fraction = std::frexp(value, &exponent);
  std::uint64_t mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  // value = mantissa x 2^(exponent - 64) = mantissa x 5^halvings / 10^halvings
  const int halvings = 64 - exponent;
  std::vector<std::uint64_t> limbs;
  for (; mantissa != 0; mantissa /= 1'000'000'000) limbs.push_back(mantissa % 1'000'000'000);
  for (int i = 0; i < halvings; ++i) multiply(limbs, 5);
  for (int i = 0; i > halvings; --i) multiply(limbs, 2);
  Expansion expansion;
  for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
    const std::string part = std::to_string(*limb);
    expansion.digits += std::string(9 - part.size(), '0') + part;
  }
  expansion.decimals = std::max(halvings, 0);
  return expansion;
}

// The expansion rounded to nearest at `decimals` places (a tie to the even
// digit), laid out as the fixed format lays it out.
std::string rounded(Expansion expansion, int decimals) {
  std::string& digits = expansion.digits;
  // Room for a carry, and for at least one integer digit.
  digits.insert(0, static_cast<std::size_t>(std::max(expansion.decimals, 0)) + 1, '0');
  if (expansion.decimals < decimals) {
    digits.append(static_cast<std::size_t>(decimals - expansion.decimals), '0');
    expansion.decimals = decimals;
  }
  const std::size_t cut = digits.size() - static_cast<std::size_t>(expansion.decimals - decimals);
  const std::string dropped = digits.substr(cut);
  digits.resize(cut);
  const bool beyond_half =
      !dropped.empty() &&
      (dropped[0] > '5' ||
       (dropped[0] == '5' && dropped.find_first_not_of('0', 1) != std::string::npos));
  const bool tie = !beyond_half && !dropped.empty() && dropped[0] == '5';
  if (beyond_half || (tie && (digits.back() - '0') % 2 == 1)) {
    std::size_t i = digits.size() - 1;
    for (; digits[i] == '9'; --i) digits[i] = '0';
    ++digits[i];
  }
  const std::size_t point = digits.size() - static_cast<std::size_t>(decimals);
  const std::size_t first = std::min(digits.find_first_not_of('0'), point - 1);
  return digits.substr(first, point - first) + "." + digits.substr(point);
}

TEST(FixedNumberExact, TheReferenceExpandsExactly) {
  EXPECT_EQ(rounded(exact_expansion(0.1), 60),
            "0.100000000000000005551115123125782702118158340454101562500000");
  EXPECT_EQ(rounded(exact_expansion(1e20), 1), "100000000000000000000.0");
  EXPECT_EQ(rounded(exact_expansion(0.125), 2), "0.12");
  EXPECT_EQ(rounded(exact_expansion(0.375), 2), "0.38");
  EXPECT_EQ(rounded(exact_expansion(9.9999), 2), "10.00");
}

// Below 16 no power of ten is divided out: the digits are the value's own,
// rounded to 17 decimals.
TEST(FixedNumberExact, BelowSixteenRoundsTheStoredValueOnce) {
  std::mt19937_64 random(20240612);
  std::uniform_real_distribution<double> uniform(0, 16);
  std::uniform_real_distribution<double> exponent_of(-12, 1.2);
  for (int i = 0; i < 100'000; ++i) {
    const double value = i % 2 == 0 ? uniform(random) : std::pow(10.0, exponent_of(random));
    SCOPED_TRACE(rounded(exact_expansion(value), 30));
    ASSERT_EQ(fixed_number(value, 0, 17), rounded(exact_expansion(value), 17));
  }
}

// From 16 to 128 one 10 is divided out in extended precision; what that
// division gives is rounded once to 17 decimals, one place further left.
TEST(FixedNumberExact, AfterOneDivisionRoundsTheQuotientOnce) {
  std::mt19937_64 random(613);
  std::uniform_real_distribution<double> uniform(16, 128);
  for (int i = 0; i < 100'000; ++i) {
    const double value = uniform(random);
    const extended quotient = static_cast<extended>(value) / 10;
    std::string expected = rounded(exact_expansion(quotient), 17);
    const std::size_t point = expected.find('.');
    std::swap(expected[point], expected[point + 1]);  // the point one place further right
    SCOPED_TRACE(rounded(exact_expansion(value), 30));
    ASSERT_EQ(fixed_number(value, 0, 16), expected);
  }
}

}  // namespace
