#include "search/SkippingSurface.h"

void SkippingSurface::lineToSlowly(std::int32_t x, std::int32_t y) {
    if (region.isEmpty() && linesToRefresh != 0) {
        --linesToRefresh;
        // No region yet, but lines the table knows may have been skipped: the surface's pen
        // catches up first.
        finish();
        surface.lineTo(x, y);
        penX = x;
        penY = y;
        return;
    }
    const bool held = region.holds(x, y);
    if (penHeld && held && linesToRefresh != 0 &&
        (region.noHoleWithin(penX, penY, x, y) || region.passesNoHole(penX, penY, x, y))) {
        --linesToRefresh;
        skipLine(x, y);
        penHeld = true;
    } else {
        // The table of drawn lines is larger than the nearest caches: its slot for the line is
        // fetched while the region is asked.
        drawnLines.prefetch(penX, penY, x, y);
        paintLine(x, y, held);
    }
}

void SkippingSurface::paintLine(std::int32_t x, std::int32_t y, bool held) {
    if (linesToRefresh-- == 0) {
        linesToRefresh = RefreshInterval - 1;
        region.refresh();
        penHeld = region.holds(penX, penY);
        held = region.holds(x, y);
        if (penHeld && held && region.noHoleWithin(penX, penY, x, y)) {
            skipLine(x, y);
            return;
        }
    }
    const bool dense = region.holeCount() > DenseHoles;
    if (!dense && penHeld && held) {
        // Its part near holes first, which gives the table's slot time to arrive.
        const BlackRegion::Part near = region.nearHoles(penX, penY, x, y);
        if (near.first > near.last || drawnBefore(x, y)) {
            skipBlackLine(x, y, held);
            return;
        }
        finish();
        surface.lineToPainting(x, y, near.first, near.last);
    } else if (drawnBefore(x, y)) {
        // Painted once by a search, so black now.
        skipBlackLine(x, y, held);
        return;
    } else if (dense) {
        finish();
        surface.lineTo(x, y);
    } else {
        const BlackRegion::Part known = region.knownBlack(penX, penY, x, y);
        if (known.first == 0 && known.last == linePixels(penX, penY, x, y) - 1 &&
            surface.contains(penX, penY) && surface.contains(x, y)) {
            skipBlackLine(x, y, held);
            return;
        }
        finish();
        surface.lineToSkipping(x, y, known.first, known.last);
    }
    penX = x;
    penY = y;
    penHeld = held;
}

void SkippingSurface::skipBlackLine(std::int32_t x, std::int32_t y, bool held) {
    skipLine(x, y);
    penHeld = held;
    // The quick case takes only lines from a pen the region holds.
    startsCovered = startsCovered && held;
}

bool SkippingSurface::drawnBefore(std::int32_t x, std::int32_t y) {
    return surface.contains(penX, penY) && surface.contains(x, y) &&
           drawnLines.seenBefore(penX, penY, x, y);
}
