#pragma once

#include "figure/FigureState.h"
#include "platform/DrawingSurface.h"
#include "search/BlackRegion.h"
#include "search/DrawnLineTable.h"

#include <array>
#include <cstdint>
#include <optional>

// What the searches on one drawing surface have learnt of its pixels, kept for the next search
// there: the black region of the last triangle searched, and the table of lines painted.
//
// The surface only ever turns pixels black, so both stay true while its bitmap is the same one
// (DrawingSurface::bitmapId, which also names the surface object: a copy takes a new one), and
// are dropped when it is not. A region grown for another triangle is true still but of little
// use to this one's walk: it is made anew.
class SearchMemory {
public:
    struct Knowledge {
        BlackRegion& region;
        DrawnLineTable& drawnLines;
    };

    // What is known for a search of triangle on surface.
    Knowledge recall(const DrawingSurface& surface, const std::array<TPointRec, 3>& triangle);

private:
    std::uint64_t bitmapId = 0; // no surface's: their numbers start at 1
    std::array<TPointRec, 3> regionTriangle{};
    std::optional<DrawnLineTable> drawnLines;
    std::optional<BlackRegion> region;
};
