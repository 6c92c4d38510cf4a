#pragma once

#include "platform/DrawingSurface.h"
#include "search/BlackRegion.h"
#include "search/DrawnLineTable.h"
#include "search/SearchMemory.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

// The drawing surface as the walk sees it, with the painting of pixels that are black already
// left out: a black region grown inside the walk's triangle tells each line which of its
// pixels it may skip. Once finish() has been called, the bitmap, the pen and the damage are
// those of plain lines.
//
// A line with both ends well inside the region and no hole near it paints nothing, so it
// costs only the bookkeeping of its damage: the box of the first pixels of such lines, and the
// last line's own damage when the run of them ends.
class SkippingSurface {
public:
    // Lines between two looks at whether the region can grow. Looking more often costs more
    // than the earlier growth saves, and less often keeps holes that have turned black too long
    // (measured on the benchmark's first search).
    static constexpr std::int64_t RefreshInterval = 2048;
    // With more holes than this, a line that is not skipped is painted whole: looking for its
    // parts near them costs more than painting it (measured on the benchmark's first search).
    static constexpr std::size_t DenseHoles = 2048;

    // With what memory knows of the surface from earlier searches, which it adds to.
    SkippingSurface(DrawingSurface& drawing, const std::array<TPointRec, 3>& triangle,
                    SearchMemory& memory)
        : SkippingSurface(drawing, memory.recall(drawing, triangle)) {}

    void moveTo(std::int32_t x, std::int32_t y) {
        finish();
        surface.moveTo(x, y);
        penX = x;
        penY = y;
        penHeld = region.holds(x, y);
    }

    // A line from the pen to (x, y), as linesTo takes it.
    void lineTo(std::int32_t x, std::int32_t y) {
        const TPointRec point{x, y};
        linesTo({&point, 1});
    }

    // Lines from the pen through each point in turn; those inside the region in a run whose
    // starts are covered take the quick case.
    void linesTo(std::span<const TPointRec> points) {
        if (!regionPossible) {
            for (const TPointRec& point : points) {
                surface.lineTo(point.X, point.Y);
            }
            penX = surface.penX();
            penY = surface.penY();
            return;
        }
        for (std::size_t next = 0; next < points.size(); ++next) {
            if (startsCovered) {
                next = skipCovered(points, next);
                if (next == points.size()) {
                    return;
                }
            }
            // Not the quick case: skipCovered stopped here, or the starts are not covered.
            lineToSlowly(points[next].X, points[next].Y);
        }
    }

    // Hands the damage of the lines skipped since the last one painted to the surface, and
    // moves its pen to where they end.
    void finish() {
        if (!skipped) {
            return;
        }
        skipped = false;
        startsCovered = false;
        surface.includeDamage(skippedStarts);
        surface.moveTo(lastStartX, lastStartY);
        surface.lineToSkipping(penX, penY, 0, std::numeric_limits<std::int64_t>::max());
    }

private:
    SkippingSurface(DrawingSurface& drawing, const SearchMemory::Knowledge& known)
        : surface(drawing), region(known.region),
          regionPossible(!region.isEmpty() || region.canGrow()), penX(drawing.penX()),
          penY(drawing.penY()), drawnLines(known.drawnLines) {}

    // The quick case, a line inside the region with no hole near it and lines left before the
    // next refresh, for points from first on as long as it holds, with the region's rows kept
    // in registers; the index of the first point it does not take. Without holes, the
    // region's box of holes need not be looked at.
    std::size_t skipCovered(std::span<const TPointRec> points, std::size_t first) {
        if (region.holeCount() == 0) {
            return skipCoveredWhere(
                points, first,
                [](std::int32_t, std::int32_t, std::int32_t, std::int32_t) { return true; });
        }
        return skipCoveredWhere(
            points, first,
            [this](std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
                return region.noHoleWithin(x0, y0, x1, y1);
            });
    }
    template <typename NoHole>
    std::size_t skipCoveredWhere(std::span<const TPointRec> points, std::size_t first,
                                 NoHole noHoleWithin) {
        const BlackRegion::HeldRows held = region.heldRows();
        const std::size_t end =
            first + static_cast<std::size_t>(std::min<std::int64_t>(
                        static_cast<std::int64_t>(points.size() - first), linesToRefresh));
        const TPointRec pen{penX, penY};
        const TPointRec* from = &pen;
        std::size_t next = first;
        for (; next < end; ++next) {
            const TPointRec& to = points[next];
            if (!held.holds(to.X, to.Y) || !noHoleWithin(from->X, from->Y, to.X, to.Y))
                [[unlikely]] {
                break;
            }
            from = &to;
        }
        if (next != first) {
            // The start of the run's last line, even where it has no length: the damage of the
            // run holds it and the line all the same, so finish() adds nothing from it.
            const TPointRec& start = next - first >= 2 ? points[next - 2] : pen;
            lastStartX = start.X;
            lastStartY = start.Y;
            penX = points[next - 1].X;
            penY = points[next - 1].Y;
            linesToRefresh -= static_cast<std::int64_t>(next - first);
        }
        return next;
    }
    // Every line the quick case above does not take.
    void lineToSlowly(std::int32_t x, std::int32_t y);
    // A line that may have white pixels: the region tells which it may skip. Looks at whether
    // the region can grow first, when that is due.
    void paintLine(std::int32_t x, std::int32_t y, bool held);
    // Whether the line from the pen to (x, y), both on the surface, was painted before by a
    // search; remembers it otherwise. Lines along the triangle's sides come back often.
    bool drawnBefore(std::int32_t x, std::int32_t y);

    // A line with both ends on the surface whose pixels are all black, though perhaps not both
    // ends held: skipped as below, the pen then held as held says.
    void skipBlackLine(std::int32_t x, std::int32_t y, bool held);

    // Every pixel of the line is black already: only its first pixel joins the damage now.
    // Its last pixel lies between the first and the next line's first, except for the last
    // line of the run, which finish() draws as a whole.
    void skipLine(std::int32_t x, std::int32_t y) {
        if (x == penX && y == penY) {
            return; // paints nothing
        }
        if (!skipped) {
            skipped = true;
            skippedStarts = {penX, penY, penX + 1, penY + 1};
        } else {
            skippedStarts = {std::min(skippedStarts.left, penX), std::min(skippedStarts.top, penY),
                             std::max(skippedStarts.right, penX + 1),
                             std::max(skippedStarts.bottom, penY + 1)};
        }
        // The next line may take the quick case, as its start is held here; skipBlackLine
        // clears this where it is not.
        startsCovered = skippedStarts.united(surface.pendingDamage()).contains(region.heldBox());
        lastStartX = penX;
        lastStartY = penY;
        penX = x;
        penY = y;
    }

    DrawingSurface& surface;
    BlackRegion& region;
    const bool regionPossible; // false for a triangle too thin to ever hold a region
    std::int64_t linesToRefresh = 0;
    // The pen as the walk left it; the surface's own lags behind while lines are skipped.
    std::int32_t penX;
    std::int32_t penY;
    bool penHeld = false; // region.holds(penX, penY) at the region's current level
    bool skipped = false; // lines skipped since the surface's pen was last set
    // Skipped and the pen held, and the damage of the run so far holds every point the
    // region holds: a further skipped line needs no bookkeeping of its start.
    bool startsCovered = false;
    PixelRect skippedStarts;
    std::int32_t lastStartX = 0;
    std::int32_t lastStartY = 0;
    DrawnLineTable& drawnLines; // lines painted on the surface by searches
};
