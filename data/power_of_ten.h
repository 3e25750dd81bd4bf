#pragma once
// Powers of ten in extended precision, each the exact power rounded once to
// the 64-bit mantissa, to nearest; and scaling by them.
#include "data/numbers.h"

// The largest power of ten within the extended range.
inline constexpr int kLargestPowerOfTen = 4932;

// 10^exponent, 0 <= exponent <= kLargestPowerOfTen.
extended power_of_ten(int exponent);

// magnitude x 10^exponent: one multiplication or division, rounded once,
// while the power lies within the extended range.
extended scale_by_power_of_ten(extended magnitude, long long exponent);
