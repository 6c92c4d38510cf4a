#pragma once

// Quotients rounded down and up, for d > 0: floorDiv(-7, 2) = -4, ceilDiv(-7, 2) = -3. For
// std::int64_t and for the 128-bit intermediates of platform/WideInteger.h alike.
template <typename T> constexpr T floorDiv(T n, T d) {
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

template <typename T> constexpr T ceilDiv(T n, T d) {
    return -floorDiv(-n, d);
}
