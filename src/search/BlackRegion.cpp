#include "search/BlackRegion.h"

#include "platform/PixelValues.h"
#include "platform/RoundedDivision.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <limits>

namespace {

constexpr std::int32_t LargestSurface = 1 << 15;
constexpr double SmallestInradius = 16.0;

std::int64_t magnitude(std::int64_t v) {
    return v < 0 ? -v : v;
}

// A line from (x0, y0) to (x1, y1) as the line rule sees it: its steps, its major axis, its
// length along that axis (the pixels it paints) and its rise along the other.
struct LineShape {
    std::int64_t dx;
    std::int64_t dy;
    bool xMajor;
    std::int64_t length;
    std::int64_t rise;
};

LineShape shapeOf(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    const bool xMajor = magnitude(dx) >= magnitude(dy);
    return {dx, dy, xMajor, xMajor ? magnitude(dx) : magnitude(dy),
            xMajor ? magnitude(dy) : magnitude(dx)};
}

// How far in from the triangle's sides the levels lie, in pixels: halving from half the
// inradius down to a few pixels, then in small steps to the sides themselves. A triangle with
// an inradius below SmallestInradius gets none: its lines are so short that reading and
// testing cost more than painting them (measured: break-even near 16 pixels).
std::vector<double> levelDepths(double inradius) {
    std::vector<double> depths;
    if (inradius < SmallestInradius) {
        return depths;
    }
    for (double depth = inradius / 2; depth > 4.0; depth /= 2) {
        depths.push_back(depth);
    }
    for (const double depth : {4.0, 3.0, 2.0, 1.5, 1.0, 0.5, 0.0}) {
        if (depth < inradius && (depths.empty() || depth < depths.back())) {
            depths.push_back(depth);
        }
    }
    return depths;
}

} // namespace

BlackRegion::BlackRegion(const DrawingSurface& drawing, const std::array<TPointRec, 3>& triangle)
    : surface(drawing) {
    if (surface.width() >= LargestSurface || surface.height() >= LargestSurface) {
        return;
    }
    for (const TPointRec& vertex : triangle) {
        if (!surface.contains(vertex.X, vertex.Y)) {
            return;
        }
    }
    const std::int64_t area2 = (std::int64_t{triangle[1].X} - triangle[0].X) *
                                   (std::int64_t{triangle[2].Y} - triangle[0].Y) -
                               (std::int64_t{triangle[2].X} - triangle[0].X) *
                                   (std::int64_t{triangle[1].Y} - triangle[0].Y);
    if (area2 == 0) {
        return;
    }
    Offsets sides{};
    std::array<double, 3> lengths{};
    for (std::size_t e = 0; e < 3; ++e) {
        const TPointRec& from = triangle[e];
        const TPointRec& to = triangle[(e + 1) % 3];
        const TPointRec& opposite = triangle[(e + 2) % 3];
        std::int64_t a = std::int64_t{to.Y} - from.Y;
        std::int64_t b = std::int64_t{from.X} - to.X;
        std::int64_t c = a * from.X + b * from.Y;
        if (a * opposite.X + b * opposite.Y > c) {
            a = -a;
            b = -b;
            c = -c;
        }
        edges[e] = {a, b};
        sides[e] = c;
        lengths[e] = std::hypot(static_cast<double>(a), static_cast<double>(b));
    }
    const double perimeter = lengths[0] + lengths[1] + lengths[2];
    for (const double depth : levelDepths(static_cast<double>(magnitude(area2)) / perimeter)) {
        Offsets offsets{};
        for (std::size_t e = 0; e < 3; ++e) {
            offsets[e] = sides[e] - static_cast<std::int64_t>(std::ceil(depth * lengths[e]));
        }
        levels.push_back(offsets);
    }
    levelRows.resize(levels.size());
    top = std::min({triangle[0].Y, triangle[1].Y, triangle[2].Y});
    bottom = std::max({triangle[0].Y, triangle[1].Y, triangle[2].Y});
}

void BlackRegion::refresh() {
    const std::uint8_t* const bits = surface.pixels().data();
    const auto width = static_cast<std::size_t>(surface.width());
    std::erase_if(holes, [bits, width](const Pixel& hole) {
        return bits[static_cast<std::size_t>(hole.y) * width + static_cast<std::size_t>(hole.x)] ==
               BlackPixel;
    });
    const int heldLevel = level;
    std::vector<Pixel> whites;
    while (canGrow()) {
        whites.clear();
        if (!collectWhites(static_cast<std::size_t>(level + 1), whites)) {
            break;
        }
        ++level;
        holes.insert(holes.end(), whites.begin(), whites.end());
        for (std::size_t e = 0; e < 3; ++e) {
            squareLimits[e] = 2 * levels[static_cast<std::size_t>(level)][e] -
                              magnitude(edges[e].a) - magnitude(edges[e].b);
        }
        lastKnown = false;
    }
    if (level != heldLevel) {
        squareRows.resize(static_cast<std::size_t>(surface.height()));
        rowsKnown = static_cast<std::uint32_t>(squareRows.size());
        held = {};
        for (std::int32_t y = 0; y < surface.height(); ++y) {
            const Row row = rowAt(squareLimits, 2, y);
            squareRows[static_cast<std::size_t>(y)] = row;
            if (row.left <= row.right) {
                held = held.united({row.left, y, row.right + 1, y + 1});
            }
        }
    }
    anyHoles = !holes.empty();
    // Holes that have turned black may stay in the index, which then only sends more lines to
    // be painted or looked at than need be; rebuilding it for every few costs more. New holes
    // must be in it.
    if (level != heldLevel || holes.size() < indexedHoles - indexedHoles / StaleIndex) {
        indexHoles();
    }
}

// The x of row y with scale (a x + b y) <= limits on every edge, within the surface.
BlackRegion::Row BlackRegion::rowAt(const Offsets& limits, std::int64_t scale,
                                    std::int64_t y) const {
    std::int64_t left = 0;
    std::int64_t right = surface.width() - 1;
    for (std::size_t e = 0; e < 3; ++e) {
        // On a surface under 2^15 pixels a side, both stay below 2^35.
        const std::int64_t room = limits[e] - scale * edges[e].b * y;
        const std::int64_t a = scale * edges[e].a;
        if (a > 0) {
            right = std::min(right, floorDivSmall(room, a));
        } else if (a < 0) {
            left = std::max(left, ceilDivSmall(-room, -a));
        } else if (room < 0) {
            return {0, -1};
        }
    }
    if (left > right) {
        return {0, -1};
    }
    return {static_cast<std::int32_t>(left), static_cast<std::int32_t>(right)};
}

void BlackRegion::indexHoles() {
    indexedHoles = holes.size();
    cellColumns = ((surface.width() - 1) >> CellShift) + 1;
    cellRows = ((surface.height() - 1) >> CellShift) + 1;
    const auto stride = static_cast<std::size_t>(cellColumns) + 1;
    holeSums.assign(stride * (static_cast<std::size_t>(cellRows) + 1), 0);
    for (const Pixel& hole : holes) {
        ++holeSums[(static_cast<std::size_t>(hole.y >> CellShift) + 1) * stride +
                   static_cast<std::size_t>(hole.x >> CellShift) + 1];
    }
    for (std::size_t row = 1; row <= static_cast<std::size_t>(cellRows); ++row) {
        for (std::size_t column = 1; column < stride; ++column) {
            holeSums[row * stride + column] += holeSums[row * stride + column - 1] +
                                               holeSums[(row - 1) * stride + column] -
                                               holeSums[(row - 1) * stride + column - 1];
        }
    }
}

BlackRegion::Part BlackRegion::nearHoles(std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                         std::int32_t y1) const {
    return nearHolesWithin(x0, y0, x1, y1, {0, shapeOf(x0, y0, x1, y1).length - 1});
}

BlackRegion::Part BlackRegion::nearHolesWithin(std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                               std::int32_t y1, const Part& within) const {
    const LineShape line = shapeOf(x0, y0, x1, y1);
    const std::int64_t length = line.length;
    const std::int64_t rise = line.rise;
    const std::int64_t sx = line.dx < 0 ? -1 : 1;
    const std::int64_t sy = line.dy < 0 ? -1 : 1;
    // The minor offset of pixel i, floor((2 i rise + length) / (2 length)), lies in
    // [m, m + 2] for m = floor(i step / 2^32), with step = rise / length rounded down in
    // 32.32 fixed point: m falls short of floor(i rise / length) by less than one.
    const auto step =
        static_cast<std::uint64_t>(floorDivQuick(rise << 32, length > 0 ? length : 1));
    const auto minorAt = [step](std::int64_t i) {
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(i) * step) >> 32);
    };
    const auto pointAt = [&](std::int64_t i, std::int64_t minor) {
        return nearestOnSurface(x0 + sx * (line.xMajor ? i : minor),
                                y0 + sy * (line.xMajor ? minor : i));
    };
    // Pixels a .. b of a line lie in the box of the points those bounds give for a and b. Halve the
    // parts whose box holds a hole, down to short ones, and keep the span of those.
    Part near{length, -1};
    struct Range {
        std::int64_t from;
        std::int64_t to;
    };
    std::array<Range, 64> pending; // only what was pushed is read
    std::size_t count = 0;
    if (within.first <= within.last) {
        pending[count++] = {within.first, within.last};
    }
    while (count > 0) {
        const Range range = pending[--count];
        const Pixel from = pointAt(range.from, minorAt(range.from));
        const Pixel to = pointAt(range.to, minorAt(range.to) + 2);
        if (noHoleWithin(from.x, from.y, to.x, to.y)) {
            continue;
        }
        if (range.to - range.from < ShortestSplit) {
            near.first = std::min(near.first, range.from);
            near.last = std::max(near.last, range.to);
            continue;
        }
        const std::int64_t middle = range.from + (range.to - range.from) / 2;
        pending[count++] = {middle + 1, range.to};
        pending[count++] = {range.from, middle};
    }
    return near;
}

const std::vector<BlackRegion::Row>& BlackRegion::centreRows(std::size_t of) {
    std::vector<Row>& rows = levelRows[of];
    if (rows.empty()) {
        for (std::int64_t y = top; y <= bottom; ++y) {
            rows.push_back(rowAt(levels[of], 1, y));
        }
    }
    return rows;
}

bool BlackRegion::collectWhites(std::size_t outer, std::vector<Pixel>& whites) {
    const std::vector<Row>& outerRows = centreRows(outer);
    const std::vector<Row>* innerRows =
        isEmpty() ? nullptr : &centreRows(static_cast<std::size_t>(level));
    const std::uint8_t* const bits = surface.pixels().data();
    const auto width = static_cast<std::size_t>(surface.width());
    const auto scan = [&](std::int64_t y, std::int64_t left, std::int64_t right) {
        if (left > right) {
            return true;
        }
        const std::uint8_t* const row = bits + static_cast<std::size_t>(y) * width;
        const std::uint8_t* at = row + left;
        const std::uint8_t* const end = row + right + 1;
        while ((at = static_cast<const std::uint8_t*>(
                    std::memchr(at, WhitePixel, static_cast<std::size_t>(end - at)))) != nullptr) {
            if (holes.size() + whites.size() == MaxHoles) {
                return false;
            }
            whites.push_back({static_cast<std::int32_t>(at - row), static_cast<std::int32_t>(y)});
            ++at;
        }
        return true;
    };
    for (std::int64_t y = top; y <= bottom; ++y) {
        const auto r = static_cast<std::size_t>(y - top);
        const Row out = outerRows[r];
        const Row in = innerRows != nullptr ? (*innerRows)[r] : Row{0, -1};
        const bool whole = in.left > in.right;
        if (!scan(y, out.left, whole ? out.right : std::min(out.right, in.left - 1)) ||
            (!whole && !scan(y, std::max(out.left, in.right + 1), out.right))) {
            return false;
        }
    }
    return true;
}

BlackRegion::Part BlackRegion::partlyKnown(std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                           std::int32_t y1) const {
    const auto [dx, dy, xMajor, length, rise] = shapeOf(x0, y0, x1, y1);
    // Pixel i of the line lies off the point a fraction i / length along it by less than half
    // a pixel along the minor axis only, and not at all on a level line. Where that point lies
    // inside by as much, so does the pixel. Per edge, 2 (a x + b y) - limit of a point is at
    // most 0 where it does.
    const Offsets& offsets = levels[static_cast<std::size_t>(level)];
    Sides from{};
    Sides to{};
    for (std::size_t e = 0; e < 3; ++e) {
        const std::int64_t slack =
            dx == 0 || dy == 0 ? 0 : magnitude(xMajor ? edges[e].b : edges[e].a);
        const std::int64_t limit = 2 * offsets[e] - slack;
        from[e] = 2 * (edges[e].a * x0 + edges[e].b * y0) - limit;
        to[e] = 2 * (edges[e].a * x1 + edges[e].b * y1) - limit;
    }
    // On each side that holds for a range of i, bounded by one division:
    // from + (to - from) i / length <= 0.
    Part part{0, length - 1};
    for (std::size_t e = 0; e < 3; ++e) {
        if (from[e] > 0 && to[e] > 0) {
            return {};
        }
        if (to[e] > 0) {
            part.last = std::min(part.last, floorDivQuick(-from[e] * length, to[e] - from[e]));
        } else if (from[e] > 0) {
            const std::int64_t fall = from[e] - to[e];
            part.first = std::max(part.first, ceilDivQuick(from[e] * length, fall));
        }
    }
    if (part.first > part.last) {
        return {};
    }
    // A line's pixels lie within the box of its ends. Where holes lie there, a few are
    // looked at one by one.
    // Holes lie on the surface: the box clamped to it holds the same ones.
    const Pixel start = nearestOnSurface(x0, y0);
    const Pixel end = nearestOnSurface(x1, y1);
    if (noHoleWithin(start.x, start.y, end.x, end.y)) {
        return part;
    }
    if (holes.size() <= HoleByHoleChecks && noHoleOn(x0, y0, x1, y1, part)) {
        return part;
    }
    // Otherwise the longer of the stretches before and after the part's pixels near holes.
    const Part near = nearHolesWithin(x0, y0, x1, y1, part);
    if (near.first > near.last) {
        return part;
    }
    const Part before{part.first, near.first - 1};
    const Part after{near.last + 1, part.last};
    return before.last - before.first >= after.last - after.first ? before : after;
}

bool BlackRegion::passesNoHole(std::int32_t x0, std::int32_t y0, std::int32_t x1,
                               std::int32_t y1) const {
    return holes.size() <= HoleByHoleChecks &&
           noHoleOn(x0, y0, x1, y1, {0, shapeOf(x0, y0, x1, y1).length - 1});
}

bool BlackRegion::noHoleOn(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                           const Part& part) const {
    // A line's pixels lie within the box of its ends. Most holes lie outside it; the test takes
    // one branch per hole, as which of its sides a hole misses is hard to foresee.
    const std::int64_t boxLeft = std::min(x0, x1);
    const std::int64_t boxTop = std::min(y0, y1);
    const auto boxWidth = static_cast<std::uint64_t>(std::max(x0, x1) - boxLeft);
    const auto boxHeight = static_cast<std::uint64_t>(std::max(y0, y1) - boxTop);
    return std::none_of(holes.begin(), holes.end(), [&](const Pixel& hole) {
        const bool inBox = (static_cast<std::uint64_t>(hole.x - boxLeft) <= boxWidth) &
                           (static_cast<std::uint64_t>(hole.y - boxTop) <= boxHeight);
        return inBox && lineCrosses(hole, x0, y0, x1, y1, part);
    });
}

bool BlackRegion::lineCrosses(const Pixel& hole, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                              std::int32_t y1, const Part& part) const {
    const auto [dx, dy, xMajor, length, rise] = shapeOf(x0, y0, x1, y1);
    const std::int64_t along =
        xMajor ? (hole.x - x0) * (dx < 0 ? -1 : 1) : (hole.y - y0) * (dy < 0 ? -1 : 1);
    const std::int64_t across =
        xMajor ? (hole.y - y0) * (dy < 0 ? -1 : 1) : (hole.x - x0) * (dx < 0 ? -1 : 1);
    if (along < part.first || along > part.last || across < 0) {
        return false;
    }
    // Pixel along sits at minor offset floor((2 along rise + length) / (2 length)).
    const std::int64_t doubled = 2 * along * rise + length;
    return 2 * length * across <= doubled && doubled < 2 * length * (across + 1);
}
