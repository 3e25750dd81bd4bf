#include "data/power_of_ten.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

static_assert(LDBL_MAX_10_EXP == kLargestPowerOfTen);

// The leading 64 bits of a big number held in 32-bit limbs (lowest first),
// rounded to nearest with a tie to even, and the power of two they stand at.
extended rounded_to_extended(const std::vector<std::uint32_t>& limbs) {
  const int top_bits = 32 - __builtin_clz(limbs.back());
  const int bits = static_cast<int>(limbs.size() - 1) * 32 + top_bits;
  auto bit = [&](int i) { return (limbs[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1u; };
  if (bits <= 64) {
    std::uint64_t whole = 0;
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) whole = whole << 32 | *limb;
    return static_cast<extended>(whole);
  }
  const int dropped = bits - 64;
  std::uint64_t mantissa = 0;
  for (int i = bits - 1; i >= dropped; --i) mantissa = mantissa << 1 | bit(i);
  bool below_half = false;  // any bit set under the first one dropped
  for (int i = 0; i < dropped - 1 && !below_half; ++i) below_half = bit(i) != 0;
  int scale = dropped;
  if (bit(dropped - 1) && (below_half || (mantissa & 1))) {
    if (++mantissa == 0) {  // carried out of 64 bits
      mantissa = std::uint64_t{1} << 63;
      ++scale;
    }
  }
  return std::ldexp(static_cast<extended>(mantissa), scale);
}

// A plain array, which no exit tears down: the save at the process's end
// formats prices after the exit began.
using PowerTable = std::array<extended, kLargestPowerOfTen + 1>;

// 10^n = 5^n x 2^n: 5^n is computed exactly, rounded once, then scaled by 2^n,
// which is exact. The math library's power is not correctly rounded here.
PowerTable exact_powers() {
  PowerTable powers{};
  std::vector<std::uint32_t> five_to_the_n = {1};
  for (int n = 0; n <= kLargestPowerOfTen; ++n) {
    powers[static_cast<std::size_t>(n)] = std::ldexp(rounded_to_extended(five_to_the_n), n);
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : five_to_the_n) {
      const std::uint64_t product = std::uint64_t{limb} * 5 + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) five_to_the_n.push_back(static_cast<std::uint32_t>(carry));
  }
  return powers;
}

}  // namespace

extended power_of_ten(int exponent) {
  static const PowerTable powers = exact_powers();
  return powers[static_cast<std::size_t>(exponent)];
}

extended scale_by_power_of_ten(extended magnitude, long long exponent) {
  // Past three steps of the largest power every nonzero magnitude has left the
  // extended range anyway.
  exponent = std::clamp<long long>(exponent, -3 * kLargestPowerOfTen, 3 * kLargestPowerOfTen);
  for (; exponent > kLargestPowerOfTen; exponent -= kLargestPowerOfTen)
    magnitude *= power_of_ten(kLargestPowerOfTen);
  for (; exponent < -kLargestPowerOfTen; exponent += kLargestPowerOfTen)
    magnitude /= power_of_ten(kLargestPowerOfTen);
  if (exponent >= 0) return magnitude * power_of_ten(static_cast<int>(exponent));
  return magnitude / power_of_ten(static_cast<int>(-exponent));
}
