#pragma once

#include <cstdint>

// The two values a bitmap's pixel takes, one byte each: the white it starts as and the black
// that lines are painted in.
inline constexpr std::uint8_t WhitePixel = 0xFF;
inline constexpr std::uint8_t BlackPixel = 0x00;
