/*
 * Clips a line to the bitmap by narrowing the range of major steps i it paints. clipMajor bounds i
 * so that the major coordinate fits. The minor offset q(i) = floor((2 i rise + length) / (2
 * length)) is then inverted to bound the minor coordinate. The surviving range and its end offsets
 * are written back into the span.
 */
#include "platform/LineClipping.h"

#include "platform/RoundedDivision.h"
#include "platform/WideInteger.h"

#include <algorithm>

namespace {

// Narrows [first, last] to the i for which start + direction * i lies in [0, limit).
void clipMajor(const LineAxis& axis, std::int64_t& first, std::int64_t& last) {
    if (axis.direction > 0) {
        first = std::max(first, -axis.start);
        last = std::min(last, axis.limit - 1 - axis.start);
    } else {
        // Going the negative way, the coordinate is start - i, so i runs from start - (limit - 1)
        // up to start.
        first = std::max(first, axis.start - (axis.limit - 1));
        last = std::min(last, axis.start);
    }
}

} // namespace

bool clipSpan(LineSpan& span, const LineAxis& x, const LineAxis& y) {
    const LineAxis& major = span.xMajor ? x : y;
    const LineAxis& minor = span.xMajor ? y : x;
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
        // This is the smallest i with q(i) >= qLow: rise 1, length 4, qLow 1 gives ceil(4 / 2) =
        // 2. Wide keeps the products from overflowing.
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
