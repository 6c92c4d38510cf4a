#include "platform/DrawingSurface.h"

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

// One axis of a line: where it starts, which way it goes, how far the bitmap reaches
// along it, and how far apart two neighbouring pixels on it lie in memory.
struct Axis {
    std::int64_t start;
    std::int64_t direction;
    std::int64_t limit;
    std::ptrdiff_t stride;
};

// Narrows [first, last] to the i for which start + direction * offset lies in [0, limit),
// where offset is i itself on the major axis.
void clipMajor(const Axis& axis, std::int64_t& first, std::int64_t& last) {
    if (axis.direction > 0) {
        first = std::max(first, -axis.start);
        last = std::min(last, axis.limit - 1 - axis.start);
    } else {
        first = std::max(first, axis.start - (axis.limit - 1));
        last = std::min(last, axis.start);
    }
}

} // namespace

DrawingSurface::DrawingSurface(std::int32_t width, std::int32_t height)
    : surfaceWidth(width), surfaceHeight(height),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), White) {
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
    const bool xMajor = adx >= ady;
    const Axis xAxis{x0, sign(dx), surfaceWidth, 1};
    const Axis yAxis{y0, sign(dy), surfaceHeight, surfaceWidth};
    const Axis& major = xMajor ? xAxis : yAxis;
    const Axis& minor = xMajor ? yAxis : xAxis;
    const std::int64_t b = xMajor ? adx : ady; // pixels painted by the whole line
    const std::int64_t a = xMajor ? ady : adx;

    std::int64_t first = 0;
    std::int64_t last = b - 1;
    clipMajor(major, first, last);

    // The minor offset q(i) never decreases with i; find the i whose q keeps the minor
    // coordinate inside the bitmap.
    if (a == 0) {
        if (minor.start < 0 || minor.start >= minor.limit) {
            return;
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
        return;
    }

    const Wide startNumerator = Wide{2} * first * a + b;
    const std::int64_t twoA = 2 * a;
    const std::int64_t twoB = 2 * b;
    const std::int64_t q = static_cast<std::int64_t>(startNumerator / twoB);
    std::int64_t remainder = static_cast<std::int64_t>(startNumerator % twoB);

    const std::int64_t majorFirst = major.start + major.direction * first;
    const std::int64_t minorFirst = minor.start + minor.direction * q;
    std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(majorFirst) * major.stride +
                            static_cast<std::ptrdiff_t>(minorFirst) * minor.stride;
    const std::ptrdiff_t majorStep = static_cast<std::ptrdiff_t>(major.direction) * major.stride;
    const std::ptrdiff_t minorStep = static_cast<std::ptrdiff_t>(minor.direction) * minor.stride;

    std::uint8_t* const data = pixels.data();
    for (std::int64_t i = first; i <= last; ++i) {
        data[offset] = Black;
        remainder += twoA;
        if (remainder >= twoB) {
            remainder -= twoB;
            offset += minorStep;
        }
        offset += majorStep;
    }

    // The line is monotone on both axes, so its first and last pixels bound it.
    const Wide lastNumerator = Wide{2} * last * a + b;
    const std::int64_t qLast = static_cast<std::int64_t>(lastNumerator / twoB);
    const std::int64_t majorLast = major.start + major.direction * last;
    const std::int64_t minorLast = minor.start + minor.direction * qLast;
    if (xMajor) {
        addDamage(majorFirst, minorFirst, majorLast, minorLast);
    } else {
        addDamage(minorFirst, majorFirst, minorLast, majorLast);
    }
}
