#pragma once

#include "platform/DrawingSurface.h"
#include "search/BlackRegion.h"

#include <array>
#include <cstdint>

// The drawing surface as the walk sees it, with the painting of pixels that are black already
// left out: a black region grown inside the walk's triangle tells each line which of its
// pixels it may skip. The bitmap, the pen and the damage come out as from plain lines.
class SkippingSurface {
public:
    // Lines between two looks at whether the region can grow.
    static constexpr std::int64_t RefreshInterval = 4096;

    SkippingSurface(DrawingSurface& drawing, const std::array<TPointRec, 3>& triangle)
        : surface(drawing), region(drawing, triangle) {}

    void moveTo(std::int32_t x, std::int32_t y) { surface.moveTo(x, y); }

    void lineTo(std::int32_t x, std::int32_t y) {
        if (linesToRefresh-- == 0) {
            linesToRefresh = RefreshInterval - 1;
            region.refresh();
            skipping = !region.isEmpty();
        }
        if (!skipping) {
            surface.lineTo(x, y);
            return;
        }
        const BlackRegion::Part known = region.knownBlack(surface.penX(), surface.penY(), x, y);
        surface.lineToSkipping(x, y, known.first, known.last);
    }

    const BlackRegion& blackRegion() const { return region; }

private:
    DrawingSurface& surface;
    BlackRegion region;
    std::int64_t linesToRefresh = 0;
    bool skipping = false; // once the region holds pixels
};
