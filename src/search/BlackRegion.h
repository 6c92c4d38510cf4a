#pragma once

#include "figure/FigureState.h"
#include "platform/DrawingSurface.h"
#include "platform/PixelRect.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// A convex part of a drawing surface whose pixels have all been read and found black, but for
// a short list of white holes. It lies inside a triangle that a walk is filling: a copy of the
// triangle shrunk towards its inside, which grows, level by level, as the bitmap allows.
//
// Since the surface only ever turns pixels black, what has been read stays true. The region
// tells a line which of its pixels are black already, so that they need not be painted again.
class BlackRegion {
public:
    // Pixels first .. last of a line, along its major axis; empty when first > last.
    struct Part {
        std::int64_t first = 0;
        std::int64_t last = -1;
    };

    // Starts empty. A triangle too thin to ever hold a useful region leaves it empty for good.
    BlackRegion(const DrawingSurface& surface, const std::array<TPointRec, 3>& triangle);

    // Drops the holes that have turned black, then grows the region as far as the bitmap
    // allows.
    void refresh();

    // Pixels of the line from (x0, y0) to (x1, y1) that are known to be black: where it passes
    // near holes, the longest stretch clear of them. Remembers where (x1, y1) lies, for a line
    // from there.
    Part knownBlack(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
        if (isEmpty() || !withinReach(x0) || !withinReach(y0) || !withinReach(x1) ||
            !withinReach(y1)) {
            return {};
        }
        // A walk draws from where its last line ended: those sides are known already.
        const Sides from = lastKnown && x0 == lastX && y0 == lastY ? lastSides : sidesOf(x0, y0);
        const Sides to = sidesOf(x1, y1);
        lastKnown = true;
        lastX = x1;
        lastY = y1;
        lastSides = to;
        if (inside(from, to) && holes.empty()) {
            return {0, linePixels(x0, y0, x1, y1) - 1};
        }
        return partlyKnown(x0, y0, x1, y1);
    }

    // Whether the pixel-sized square around (x, y) lies inside the region: then every pixel of
    // a line between two such points lies inside, as the region is convex.
    bool holds(std::int32_t x, std::int32_t y) const { return heldRows().holds(x, y); }

private:
    struct Row {
        std::int32_t left;
        std::int32_t right; // inclusive; empty when left > right
    };

public:
    // holds() as a copy of what it reads, which a caller testing many points while the region
    // stays as it is keeps in registers.
    struct HeldRows {
        const Row* rows;
        std::uint32_t count;

        bool holds(std::int32_t x, std::int32_t y) const {
            if (static_cast<std::uint32_t>(y) >= count) {
                return false;
            }
            const Row& row = rows[static_cast<std::size_t>(y)];
            return x >= row.left && x <= row.right;
        }
    };
    HeldRows heldRows() const { return {squareRows.data(), rowsKnown}; }

    // Whether no hole lies in the box with corners (x0, y0) and (x1, y1), inclusive, both on
    // the surface.
    bool noHoleWithin(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) const {
        if (!anyHoles) {
            return true;
        }
        // Which end lies further left or up is a coin toss on the walk: selected, not branched.
        const auto stride = static_cast<std::size_t>(cellColumns) + 1;
        const std::int32_t column0 = x0 >> CellShift;
        const std::int32_t column1 = x1 >> CellShift;
        const std::int32_t row0 = y0 >> CellShift;
        const std::int32_t row1 = y1 >> CellShift;
        const std::int32_t leftColumn = column1 < column0 ? column1 : column0;
        const std::int32_t topRow = row1 < row0 ? row1 : row0;
        const auto cellLeft = static_cast<std::size_t>(leftColumn);
        const auto cellRight = static_cast<std::size_t>(column0 ^ column1 ^ leftColumn) + 1;
        const std::size_t cellTop = static_cast<std::size_t>(topRow) * stride;
        const std::size_t cellBottom =
            (static_cast<std::size_t>(row0 ^ row1 ^ topRow) + 1) * stride;
        return holeSums[cellBottom + cellRight] - holeSums[cellTop + cellRight] -
                   holeSums[cellBottom + cellLeft] + holeSums[cellTop + cellLeft] ==
               0;
    }

    // For a line whose ends the region holds: whether it passes over no hole, looked at hole by
    // hole where there are only a few; false where there are more.
    bool passesNoHole(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) const;

    // For a line whose ends the region holds: its pixels first .. last, outside of which it
    // passes no cell holding a hole.
    Part nearHoles(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) const;

    // The box of the points the region holds.
    const PixelRect& heldBox() const { return held; }

    bool isEmpty() const { return level < 0; }
    // Levels it can still grow by.
    bool canGrow() const { return level + 1 < static_cast<int>(levels.size()); }
    std::size_t holeCount() const { return holes.size(); }

    // Most white pixels it keeps as holes; a larger region with more is not taken.
    static constexpr std::size_t MaxHoles = 1 << 12;

private:
    // One side, a x + b y <= offset of the level, for the inside.
    struct Edge {
        std::int64_t a;
        std::int64_t b;
    };
    using Offsets = std::array<std::int64_t, 3>;
    // Per edge, 2 (a x + b y) - squareLimits of a point: at most 0 where the point's
    // pixel-sized square lies inside.
    using Sides = std::array<std::int64_t, 3>;
    struct Pixel {
        std::int32_t x;
        std::int32_t y;
    };
    // Up to this many holes, a line is tested against each: cheaper than finding its parts
    // near them (measured on the benchmark's first search).
    static constexpr std::size_t HoleByHoleChecks = 128;
    // Parts of a line at most this long are not split further in the search for holes.
    static constexpr std::int64_t ShortestSplit = 32;
    // The hole index is built again once more than 1 / StaleIndex of the holes it counts have
    // turned black.
    static constexpr std::size_t StaleIndex = 8;
    // Holes are counted in square cells of this many pixels a side.
    static constexpr std::int32_t CellShift = 4;

    // Walk points further out than this are left to the plain painter, which keeps the
    // arithmetic in 64 bits: sides below 2^37 (with a surface under 2^15 pixels a side), times
    // lengths up to 2^22.
    static constexpr std::int64_t Reach = std::int64_t{1} << 20;
    static bool withinReach(std::int32_t v) {
        return static_cast<std::uint64_t>(std::int64_t{v} + Reach) <= 2 * Reach;
    }
    Sides sidesOf(std::int32_t x, std::int32_t y) const {
        Sides sides{};
        for (std::size_t e = 0; e < 3; ++e) {
            sides[e] = 2 * (edges[e].a * x + edges[e].b * y) - squareLimits[e];
        }
        return sides;
    }
    static bool inside(const Sides& from, const Sides& to) {
        bool in = true;
        for (std::size_t e = 0; e < 3; ++e) {
            in = in && from[e] <= 0 && to[e] <= 0;
        }
        return in;
    }
    Part partlyKnown(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) const;
    // nearHoles for the line's pixels within only.
    Part nearHolesWithin(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                         const Part& within) const;
    Row rowAt(const Offsets& limits, std::int64_t scale, std::int64_t y) const;
    void indexHoles();
    // The nearest pixel of the surface.
    Pixel nearestOnSurface(std::int64_t x, std::int64_t y) const {
        return {static_cast<std::int32_t>(std::clamp<std::int64_t>(x, 0, surface.width() - 1)),
                static_cast<std::int32_t>(std::clamp<std::int64_t>(y, 0, surface.height() - 1))};
    }
    // The whites that level outer adds to the current one; false where they would make more
    // holes than MaxHoles.
    bool collectWhites(std::size_t outer, std::vector<Pixel>& whites);
    // The pixel centres of rows top .. bottom within a level, worked out once: a level too
    // white to be taken is looked at again at later refreshes.
    const std::vector<Row>& centreRows(std::size_t of);
    // Whether no hole lies on pixels part of the line; looks at each.
    bool noHoleOn(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                  const Part& part) const;
    bool lineCrosses(const Pixel& hole, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                     std::int32_t y1, const Part& part) const;

    const DrawingSurface& surface;
    std::array<Edge, 3> edges{};
    // Offsets of the levels, from the smallest region to the whole triangle.
    std::vector<Offsets> levels;
    std::int64_t top = 0;
    std::int64_t bottom = -1; // rows top .. bottom hold the triangle
    int level = -1;
    // Per edge, 2 offset - |a| - |b| of the current level: a point whose pixel-sized square
    // lies inside has 2 (a x + b y) <= this.
    Offsets squareLimits{};
    std::vector<Pixel> holes;
    std::vector<std::vector<Row>> levelRows; // centreRows per level, empty until first asked
    // Per row of the surface, the x whose pixel-sized square lies inside the current level.
    std::vector<Row> squareRows;
    std::uint32_t rowsKnown = 0; // squareRows.size(), kept where the walk reads it quickly
    bool anyHoles = false;       // !holes.empty()
    PixelRect held;
    // Holes per cell, summed over all cells above and to the left: (cellColumns + 1) per row.
    // Holes painted since it was built may still be counted.
    std::vector<std::int32_t> holeSums;
    std::size_t indexedHoles = 0; // holes when holeSums was built
    std::int32_t cellColumns = 0;
    std::int32_t cellRows = 0;
    bool lastKnown = false; // lastSides hold for (lastX, lastY) at the current level
    std::int32_t lastX = 0;
    std::int32_t lastY = 0;
    Sides lastSides{};
};
