#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Half of |a + b|, rounded to the nearest integer with halves going to the even neighbour:
// HalfWay(2, 3) = 2, HalfWay(3, 4) = 4, HalfWay(-3, 0) = 2.
//
// The sum is formed in 64 bits, so where a 32-bit sum would wrap the result is still the half
// of the true |a + b|. The one result that does not fit, 2^31 (for a + b <= -2^32 + 1), is
// returned as INT32_MAX.
constexpr std::int32_t HalfWay(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    const std::int64_t magnitude = sum < 0 ? -sum : sum;
    const std::int64_t half = magnitude / 2;
    const std::int64_t rounded = half + (magnitude & half & 1); // odd sum, odd half: round up
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(rounded, std::numeric_limits<std::int32_t>::max()));
}
