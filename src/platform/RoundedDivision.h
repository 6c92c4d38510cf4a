#pragma once

#include <cstdint>

// Quotients rounded down and up, for d > 0: floorDiv(-7, 2) = -4, ceilDiv(-7, 2) = -3. For
// std::int64_t and for the 128-bit intermediates of platform/WideInteger.h alike.
template <typename T> constexpr T floorDiv(T n, T d) {
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

template <typename T> constexpr T ceilDiv(T n, T d) {
    return -floorDiv(-n, d);
}

// floorDiv and ceilDiv for |n| < 2^53 and 0 < d < 2^53, by a double division, which common
// processors do several times quicker than a 64-bit integer one. Both values convert exactly,
// and the correctly rounded double quotient lies within |n / d| 2^-53 < 1 / d of the exact
// one. An exact quotient lies on a whole number or at least 1 / d from every one, so both
// lie between the same two.
inline std::int64_t floorDivSmall(std::int64_t n, std::int64_t d) {
    const double quotient = static_cast<double>(n) / static_cast<double>(d);
    const auto truncated = static_cast<std::int64_t>(quotient);
    return static_cast<double>(truncated) > quotient ? truncated - 1 : truncated;
}

inline std::int64_t ceilDivSmall(std::int64_t n, std::int64_t d) {
    return -floorDivSmall(-n, d);
}

// floorDiv and ceilDiv for any 64-bit n and d > 0, by the quicker ones where the values allow.
inline bool smallForDivision(std::int64_t n, std::int64_t d) {
    constexpr std::int64_t Limit = std::int64_t{1} << 53;
    return n > -Limit && n < Limit && d < Limit;
}

inline std::int64_t floorDivQuick(std::int64_t n, std::int64_t d) {
    return smallForDivision(n, d) ? floorDivSmall(n, d) : floorDiv(n, d);
}

inline std::int64_t ceilDivQuick(std::int64_t n, std::int64_t d) {
    return smallForDivision(n, d) ? ceilDivSmall(n, d) : ceilDiv(n, d);
}
