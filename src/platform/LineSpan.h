#pragma once

#include <cstddef>
#include <cstdint>

// The part of one line that lies inside a bitmap, ready to be painted black.
//
// The whole line paints pixel i = 0 .. length - 1 along its major axis, at minor offset
// q(i) = floor((2 i rise + length) / (2 length)). Only the pixels first .. last are inside the
// bitmap; the caller has clipped them so.
struct LineSpan {
    bool xMajor = true;
    std::int64_t length = 0; // |major| of the whole line, >= 1
    std::int64_t rise = 0;   // |minor| of the whole line, <= length
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::int64_t minorFirst = 0;    // q(first)
    std::int64_t minorLast = 0;     // q(last)
    std::ptrdiff_t firstOffset = 0; // memory offset of pixel first
    std::ptrdiff_t majorStep = 0;   // memory offset of one step along the major axis
    std::ptrdiff_t minorStep = 0;   // and along the minor axis: +-1 or +-bitmap width
};

// Pixels the line from (x0, y0) to (x1, y1) paints: its length along its major axis.
constexpr std::int64_t linePixels(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                  std::int64_t y1) {
    const std::int64_t dx = x1 >= x0 ? x1 - x0 : x0 - x1;
    const std::int64_t dy = y1 >= y0 ? y1 - y0 : y0 - y1;
    return dx >= dy ? dx : dy;
}
