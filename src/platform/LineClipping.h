#pragma once

#include "platform/LineSpan.h"

#include <cstdint>

// One axis of a line: where it starts, which way it goes (1 or -1) and how far the bitmap
// reaches along it.
struct LineAxis {
    std::int64_t start;
    std::int64_t direction;
    std::int64_t limit;
};

// Sets first .. last of a line's span to exactly the pixels inside the bitmap, and their
// minor offsets, for any 32-bit endpoints; false when no pixel is inside. The span's axes and
// lengths must be set; its memory offset is left to the caller.
bool clipSpan(LineSpan& span, const LineAxis& x, const LineAxis& y);
