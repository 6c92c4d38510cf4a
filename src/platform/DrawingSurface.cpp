#include "platform/DrawingSurface.h"

#include "platform/LinePainting.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace {

using Wide = __int128;

std::int64_t sign(std::int64_t v) {
    return (v > 0) - (v < 0);
}

// Smallest integer not below n / d, for d > 0.
Wide ceilDiv(Wide n, Wide d) {
    return n >= 0 ? (n + d - 1) / d : -((-n) / d);
}

// One axis of a line: where it starts, which way it goes and how far the bitmap reaches
// along it.
struct Axis {
    std::int64_t start;
    std::int64_t direction;
    std::int64_t limit;
};

// Narrows [first, last] to the i for which start + direction * i lies in [0, limit).
void clipMajor(const Axis& axis, std::int64_t& first, std::int64_t& last) {
    if (axis.direction > 0) {
        first = std::max(first, -axis.start);
        last = std::min(last, axis.limit - 1 - axis.start);
    } else {
        first = std::max(first, axis.start - (axis.limit - 1));
        last = std::min(last, axis.start);
    }
}

// Narrows the span's first .. last to the pixels inside the bitmap and sets their minor
// offsets; false when no pixel is inside.
bool clipSpan(LineSpan& span, const Axis& major, const Axis& minor) {
    const std::int64_t a = span.rise;
    const std::int64_t b = span.length;
    std::int64_t first = 0;
    std::int64_t last = b - 1;
    clipMajor(major, first, last);

    // The minor offset q(i) never decreases with i; find the i whose q keeps the minor
    // coordinate inside the bitmap.
    if (a == 0) {
        if (minor.start < 0 || minor.start >= minor.limit) {
            return false;
        }
    } else {
        const std::int64_t qLow =
            minor.direction > 0 ? -minor.start : minor.start - (minor.limit - 1);
        const std::int64_t qHigh =
            minor.direction > 0 ? minor.limit - 1 - minor.start : minor.start;
        const Wide twoA = Wide{2} * a;
        const Wide twoB = Wide{2} * b;
        const Wide lowest = ceilDiv(twoB * qLow - b, twoA);
        const Wide beyond = ceilDiv(twoB * (Wide{qHigh} + 1) - b, twoA);
        first = static_cast<std::int64_t>(std::max<Wide>(first, lowest));
        last = static_cast<std::int64_t>(std::min<Wide>(last, beyond - 1));
    }
    if (first > last) {
        return false;
    }
    span.first = first;
    span.last = last;
    span.minorFirst = static_cast<std::int64_t>((Wide{2} * first * a + b) / (Wide{2} * b));
    span.minorLast = static_cast<std::int64_t>((Wide{2} * last * a + b) / (Wide{2} * b));
    return true;
}

} // namespace

DrawingSurface::DrawingSurface(std::int32_t width, std::int32_t height)
    : surfaceWidth(width), surfaceHeight(height),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), White),
      fastLength(pixels.size() <= (std::size_t{1} << 32) ? FastLineLength : 0) {
    assert(width > 0 && height > 0);
}

void DrawingSurface::moveTo(std::int32_t x, std::int32_t y) {
    penPosX = x;
    penPosY = y;
}

void DrawingSurface::lineTo(std::int32_t x, std::int32_t y) {
    drawLine(penPosX, penPosY, x, y);
    penPosX = x;
    penPosY = y;
}

std::uint8_t DrawingSurface::pixel(std::int32_t x, std::int32_t y) const {
    assert(x >= 0 && x < surfaceWidth && y >= 0 && y < surfaceHeight);
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(surfaceWidth) +
                  static_cast<std::size_t>(x)];
}

PixelRect DrawingSurface::takeDamage() {
    const PixelRect taken = damage;
    damage = {};
    return taken;
}

bool DrawingSurface::contains(std::int32_t x, std::int32_t y) const {
    return x >= 0 && x < surfaceWidth && y >= 0 && y < surfaceHeight;
}

void DrawingSurface::addDamage(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    const PixelRect line{static_cast<std::int32_t>(std::min(x0, x1)),
                         static_cast<std::int32_t>(std::min(y0, y1)),
                         static_cast<std::int32_t>(std::max(x0, x1) + 1),
                         static_cast<std::int32_t>(std::max(y0, y1) + 1)};
    if (damage.isEmpty()) {
        damage = line;
        return;
    }
    damage = {std::min(damage.left, line.left), std::min(damage.top, line.top),
              std::max(damage.right, line.right), std::max(damage.bottom, line.bottom)};
}

void DrawingSurface::drawLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    if (adx == 0 && ady == 0) {
        return;
    }
    const std::int64_t sx = dx < 0 ? -1 : 1;
    const std::int64_t sy = sign(dy) * surfaceWidth;
    const bool xMajor = adx >= ady;
    LineSpan span;
    span.xMajor = xMajor;
    span.length = xMajor ? adx : ady;
    span.rise = xMajor ? ady : adx;
    span.majorStep = xMajor ? sx : sy;
    span.minorStep = xMajor ? sy : sign(dx);

    if (contains(x0, y0) && contains(x1, y1)) {
        // Every pixel lies between the endpoints, so inside as well.
        span.first = 0;
        span.last = span.length - 1;
        span.minorFirst = 0;
        span.minorLast = span.length >= 2 * span.rise ? span.rise : span.rise - 1;
    } else {
        const Axis xAxis{x0, sign(dx), surfaceWidth};
        const Axis yAxis{y0, sign(dy), surfaceHeight};
        if (!clipSpan(span, xMajor ? xAxis : yAxis, xMajor ? yAxis : xAxis)) {
            return;
        }
    }
    const std::int64_t xFirst = x0 + sign(dx) * (xMajor ? span.first : span.minorFirst);
    const std::int64_t yFirst = y0 + sign(dy) * (xMajor ? span.minorFirst : span.first);
    span.firstOffset = yFirst * surfaceWidth + xFirst;

    if (span.length <= fastLength) {
        paintFast(pixels.data(), span);
    } else {
        paintExact(pixels.data(), span);
    }

    // The line is monotone on both axes, so its first and last pixels bound it.
    const std::int64_t xLast = x0 + sign(dx) * (xMajor ? span.last : span.minorLast);
    const std::int64_t yLast = y0 + sign(dy) * (xMajor ? span.minorLast : span.last);
    addDamage(xFirst, yFirst, xLast, yLast);
}
