#include "search/SearchMemory.h"

SearchMemory::Knowledge SearchMemory::recall(const DrawingSurface& surface,
                                             const std::array<TPointRec, 3>& triangle) {
    if (surface.bitmapId() != bitmapId) {
        bitmapId = surface.bitmapId();
        drawnLines.emplace(surface.width(), surface.height());
        region.reset();
    }
    if (!region || triangle != regionTriangle) {
        regionTriangle = triangle;
        region.emplace(surface, triangle);
    }
    return {*region, *drawnLines};
}
