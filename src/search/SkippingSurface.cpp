#include "search/SkippingSurface.h"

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
    finish();
    if (penHeld && held) {
        const BlackRegion::Part near = region.nearHoles(penX, penY, x, y);
        surface.lineToPainting(x, y, near.first, near.last);
    } else {
        const BlackRegion::Part known = region.knownBlack(penX, penY, x, y);
        surface.lineToSkipping(x, y, known.first, known.last);
    }
    penX = x;
    penY = y;
    penHeld = held;
}
