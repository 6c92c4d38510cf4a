#pragma once

#include "platform/LineSpan.h"

#include <cstdint>

// Longest line paintFast handles.
inline constexpr std::int64_t FastLineLength = 32767;

// Paints a span black quickly, exactly by its line rule. Needs length <= FastLineLength and
// every pixel offset of the bitmap below 2^32.
void paintFast(std::uint8_t* pixels, const LineSpan& span);

// Paints any span black, one pixel at a time.
void paintExact(std::uint8_t* pixels, const LineSpan& span);
