#pragma once

#include "platform/DrawingSurface.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

struct Segment {
    std::int32_t x0, y0, x1, y1;
};

// True when the surface holds exactly the pixels of these lines, drawn one after another
// on a fresh surface of its size.
inline bool drewExactly(const DrawingSurface& surface, const std::vector<Segment>& segments) {
    DrawingSurface expected(surface.width(), surface.height());
    for (const Segment& s : segments) {
        expected.moveTo(s.x0, s.y0);
        expected.lineTo(s.x1, s.y1);
    }
    const auto size =
        static_cast<std::size_t>(surface.width()) * static_cast<std::size_t>(surface.height());
    return std::equal(surface.bits(), surface.bits() + size, expected.bits());
}
