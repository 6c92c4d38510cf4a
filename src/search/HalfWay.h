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

// halfWayOfNonNegative of two pairs at once, a pair in each 32-bit half of the words, all four
// below 2^31: the walk's point and vertex as TPointRec lies in memory, both coordinates in one
// step. Neither half's sum carries into the other; the masks keep what the shift moves across
// halves apart. With half = sum / 2, an odd sum rounds up where half is odd:
// half + (half & sum & 1).
constexpr std::uint64_t halfWayOfNonNegativePairs(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t Ones = 0x0000000100000001; // bit 0 of each half
    const std::uint64_t sum = a + b;
    const std::uint64_t half = sum >> 1;
    return (half & ~(Ones << 31)) + (half & sum & Ones);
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
