#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// HalfWay for a, b >= 0, whose sum fits 32 bits unsigned: the walk's usual case, both on the
// surface. An odd sum rounds to the even one of half - 1/2 and half + 1/2:
// (sum + (half & 1)) / 2.
constexpr std::uint32_t halfWayOfNonNegative(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t sum = a + b;
    return (sum + ((sum >> 1) & 1)) >> 1;
}

// Half of |a + b|, rounded to the nearest integer with halves going to the even neighbour:
// HalfWay(2, 3) = 2, HalfWay(3, 4) = 4, HalfWay(-3, 0) = 2.
//
// The sum is formed in 64 bits, so where a 32-bit sum would wrap the result is still the half
// of the true |a + b|. The one result that does not fit, 2^31 (for a + b <= -2^32 + 1), is
// returned as INT32_MAX.
constexpr std::int32_t HalfWay(std::int32_t a, std::int32_t b) {
    if (a >= 0 && b >= 0) {
        return static_cast<std::int32_t>(
            halfWayOfNonNegative(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b)));
    }
    const std::int64_t sum = std::int64_t{a} + b;
    const auto magnitude = static_cast<std::uint64_t>(sum < 0 ? -sum : sum);
    const std::uint64_t rounded = (magnitude + ((magnitude >> 1) & 1)) >> 1;
    return static_cast<std::int32_t>(
        std::min<std::uint64_t>(rounded, std::numeric_limits<std::int32_t>::max()));
}
