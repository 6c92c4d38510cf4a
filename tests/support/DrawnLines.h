#pragma once

#include "platform/DrawingSurface.h"
#include "support/SamePixels.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// A line from (x0, y0) to (x1, y1).
struct Segment {
    std::int32_t x0, y0, x1, y1;
    bool operator==(const Segment&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Segment& s) {
    return out << "(" << s.x0 << "," << s.y0 << ")->(" << s.x1 << "," << s.y1 << ")";
}

// Whether the surface holds exactly the pixels of these lines, drawn one after another on a
// fresh surface of its size.
inline ::testing::AssertionResult drewExactly(const DrawingSurface& surface,
                                              const std::vector<Segment>& segments) {
    DrawingSurface expected(surface.width(), surface.height());
    for (const Segment& s : segments) {
        expected.moveTo(s.x0, s.y0);
        expected.lineTo(s.x1, s.y1);
    }
    return samePixels(surface, expected.pixels());
}
