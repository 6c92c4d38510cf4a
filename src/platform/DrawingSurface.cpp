/*
 * Implements the surface's pen, pixels and line drawing. drawLine describes a line as a LineSpan
 * along its major axis, keeps it whole when both endpoints lie inside or lets clipSpan narrow or
 * reject it, then paints only the pixels the caller does not know to be black, in at most two
 * parts. paintPart finds the minor and memory offset of a part's first pixel by the line rule and
 * picks the fast or exact painter. The damage always covers the whole clipped span, painted or
 * skipped.
 */
#include "platform/DrawingSurface.h"

#include "platform/LineClipping.h"
#include "platform/LinePainting.h"
#include "platform/RoundedDivision.h"
#include "platform/WideInteger.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstddef>

// Atomic, so surfaces made on different threads still get distinct ids, the first being 1.
std::uint64_t DrawingSurface::BitmapId::next() {
    static std::atomic<std::uint64_t> count{0};
    return ++count;
}

// Sizes are multiplied as size_t; a bitmap of more than 2^32 pixels sets fastLength to 0, sending
// every line to paintExact.
DrawingSurface::DrawingSurface(std::int32_t width, std::int32_t height)
    : surfaceWidth(width), surfaceHeight(height),
      bitmap(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), WhitePixel),
      fastLength(std::uint64_t{bitmap.size()} <= (std::uint64_t{1} << 32) ? FastLineLength : 0) {
    assert(width > 0 && height > 0);
}

void DrawingSurface::moveTo(std::int32_t x, std::int32_t y) {
    penPosX = x;
    penPosY = y;
}

void DrawingSurface::lineTo(std::int32_t x, std::int32_t y) {
    drawLine(penPosX, penPosY, x, y, {});
    penPosX = x;
    penPosY = y;
}

std::uint8_t DrawingSurface::pixel(std::int32_t x, std::int32_t y) const {
    assert(x >= 0 && x < surfaceWidth && y >= 0 && y < surfaceHeight);
    return bitmap[static_cast<std::size_t>(y) * static_cast<std::size_t>(surfaceWidth) +
                  static_cast<std::size_t>(x)];
}

PixelRect DrawingSurface::takeDamage() {
    const PixelRect taken = pendingDamage();
    damage = NoDamage;
    return taken;
}

void DrawingSurface::drawLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                              const Unknown& unknown) {
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    const std::int64_t sx = dx < 0 ? -1 : 1;
    const std::int64_t sy = dy < 0 ? -1 : 1;
    const std::int64_t adx = sx * dx;
    const std::int64_t ady = sy * dy;
    // A zero-length line paints nothing and records no damage.
    if (adx == 0 && ady == 0) {
        return;
    }
    const bool xMajor = adx >= ady;
    // Memory steps and offsets of pixels inside the bitmap fit ptrdiff_t, as its size does.
    const std::ptrdiff_t stepX = dx < 0 ? -1 : 1;
    const std::ptrdiff_t stepY = dy < 0 ? -std::ptrdiff_t{surfaceWidth} : surfaceWidth;
    LineSpan span{.xMajor = xMajor,
                  .length = xMajor ? adx : ady,
                  .rise = xMajor ? ady : adx,
                  .majorStep = xMajor ? stepX : stepY,
                  .minorStep = xMajor ? stepY : stepX};

    if (contains(x0, y0) && contains(x1, y1)) {
        // Every pixel lies between the endpoints, so inside as well.
        span.first = 0;
        span.last = span.length - 1;
        span.minorFirst = 0;
        // For the last pixel, i = length - 1, the rule gives rise when length >= 2 * rise, else
        // rise - 1: length 4, rise 2 gives 16 / 8 = 2; length 3, rise 2 gives 11 / 6 = 1.
        span.minorLast = span.length >= 2 * span.rise ? span.rise : span.rise - 1;
    } else if (!clipSpan(span, {x0, sx, surfaceWidth}, {y0, sy, surfaceHeight})) {
        return;
    }
    const std::int64_t xFirst = x0 + sx * (xMajor ? span.first : span.minorFirst);
    const std::int64_t yFirst = y0 + sy * (xMajor ? span.minorFirst : span.first);
    span.firstOffset = static_cast<std::ptrdiff_t>(yFirst * surfaceWidth + xFirst);
    blank = false;

    // The span meets the caller's paint range; the defaults of Unknown cover all of it.
    const std::int64_t first = std::max(span.first, unknown.first);
    const std::int64_t last = std::min(span.last, unknown.last);
    // An empty known range (0 .. -1 by default) leaves one part; span 0 .. 9 with known 3 .. 5
    // paints 0 .. 2 and 6 .. 9.
    if (unknown.knownFirst > unknown.knownLast) {
        paintPart(span, first, last);
    } else {
        paintPart(span, first, std::min(last, unknown.knownFirst - 1));
        paintPart(span, std::max(first, unknown.knownLast + 1), last);
    }

    // The line is monotone on both axes, so its first and last pixels bound it.
    const std::int64_t xLast = x0 + sx * (xMajor ? span.last : span.minorLast);
    const std::int64_t yLast = y0 + sy * (xMajor ? span.minorLast : span.last);
    // Damage spans every clipped pixel, skipped ones too, as lineTo would record.
    addDamage(xFirst, yFirst, xLast, yLast);
}

// Paints pixels first .. last of a clipped line, a part of its span.
void DrawingSurface::paintPart(const LineSpan& line, std::int64_t first, std::int64_t last) {
    if (first > last) {
        return;
    }
    LineSpan part = line;
    if (first != line.first || last != line.last) {
        const auto minorAt = [&line](std::int64_t i) {
            if (line.length <= FastLineLength) {
                // Lines up to FastLineLength use floorDivSmall; longer ones compute in Wide, where
                // 2 * i * rise may exceed 64 bits.
                return floorDivSmall(2 * i * line.rise + line.length, 2 * line.length);
            }
            return static_cast<std::int64_t>((Wide{2} * i * line.rise + line.length) /
                                             (Wide{2} * line.length));
        };
        part.first = first;
        part.last = last;
        part.minorFirst = minorAt(first);
        part.minorLast = minorAt(last);
        part.firstOffset =
            static_cast<std::ptrdiff_t>(line.firstOffset + (first - line.first) * line.majorStep +
                                        (part.minorFirst - line.minorFirst) * line.minorStep);
    }
    // A fastLength of 0 sends every part to paintExact.
    if (part.length <= fastLength) {
        paintFast(bitmap.data(), part);
    } else {
        paintExact(bitmap.data(), part);
    }
}
