#include "platform/LinePainting.h"

#include "platform/DrawingSurface.h"

#include <array>
#include <cassert>
#include <cstring>

namespace {

using Wide = __int128;

// 1 in 32.32 fixed point.
constexpr std::int64_t One = std::int64_t{1} << 32;

constexpr std::array<std::uint8_t, 16> blackBytes = [] {
    std::array<std::uint8_t, 16> bytes{};
    bytes.fill(DrawingSurface::Black);
    return bytes;
}();

template <std::size_t Count> void paintBytes(std::uint8_t* p) {
    std::memcpy(p, blackBytes.data(), Count);
}

// Paints count >= 1 neighbouring pixels from p on, with stores of a power-of-two size that may
// overlap each other but never reach past the run.
void paintRun(std::uint8_t* p, std::int64_t count) {
    if (count >= 16) {
        for (std::int64_t done = 0; done < count - 16; done += 16) {
            paintBytes<16>(p + done);
        }
        paintBytes<16>(p + count - 16);
    } else if (count >= 8) {
        paintBytes<8>(p);
        paintBytes<8>(p + count - 8);
    } else if (count >= 4) {
        paintBytes<4>(p);
        paintBytes<4>(p + count - 4);
    } else if (count >= 2) {
        paintBytes<2>(p);
        paintBytes<2>(p + count - 2);
    } else {
        paintBytes<1>(p);
    }
}

// An x-major line paints its pixels in runs, one run per row. Pixel i of row j lies at
// rowOrigin(j) + Dir * i, Dir being the line's x direction, and row j >= 1 starts at
// i_j = ceil((2j - 1) length / (2 rise)), the first i with q(i) >= j.
//
// The row starts are walked in 32.32 fixed point as (2j - 1) g with g = length / (2 rise)
// rounded down. That stays below the exact value by less than (2j - 1) / 2^32, which for
// j <= rise <= 32767 is under 1 / (2 rise); the exact value is a multiple of 1 / (2 rise), so
// its ceiling comes out unchanged. The walk yields Dir * i_j: the ceiling for Dir = 1, the
// floor of the negated value for Dir = -1.
template <int Dir> std::int64_t rowStartWalk(std::int64_t g, std::int64_t row) {
    const std::int64_t scaled = (2 * row - 1) * g;
    return Dir > 0 ? scaled + (One - 1) : -scaled;
}

// Paints pixels from .. to - 1 of one row.
template <int Dir>
void paintRowPart(std::uint8_t* pixels, std::ptrdiff_t rowOrigin, std::int64_t from,
                  std::int64_t to) {
    const std::ptrdiff_t left = Dir > 0 ? rowOrigin + from : rowOrigin - (to - 1);
    paintRun(pixels + left, to - from);
}

// Paints rows whole runs, each Width to 2 Width pixels long (any length for Width 0), the first
// starting at Dir * i = start; walk is the row-start walk at that row.
template <int Dir, std::size_t Width>
void paintWholeRows(std::uint8_t* pixels, std::ptrdiff_t rowOrigin, std::ptrdiff_t rowStep,
                    std::int64_t start, std::int64_t walk, std::int64_t walkStep,
                    std::int64_t rows) {
    for (std::int64_t n = 0; n < rows; ++n) {
        walk += walkStep;
        const std::int64_t next = walk >> 32;
        const std::ptrdiff_t left = rowOrigin + (Dir > 0 ? start : next + 1);
        const std::ptrdiff_t end = rowOrigin + (Dir > 0 ? next : start + 1);
        if constexpr (Width == 0) {
            paintRun(pixels + left, end - left);
        } else {
            paintBytes<Width>(pixels + left);
            paintBytes<Width>(pixels + end - Width);
        }
        rowOrigin += rowStep;
        start = next;
    }
}

template <int Dir> void paintXMajor(std::uint8_t* pixels, const LineSpan& span) {
    std::ptrdiff_t rowOrigin = span.firstOffset - Dir * span.first;
    if (span.minorFirst == span.minorLast) {
        paintRowPart<Dir>(pixels, rowOrigin, span.first, span.last + 1);
        return;
    }
    const std::int64_t g = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(span.length) << 31) / static_cast<std::uint64_t>(span.rise));
    const std::int64_t walkStep = Dir * 2 * g;
    std::int64_t walk = rowStartWalk<Dir>(g, span.minorFirst + 1);
    std::int64_t start = walk >> 32;
    paintRowPart<Dir>(pixels, rowOrigin, span.first, Dir * start);
    rowOrigin += span.minorStep;

    // Whole rows are floor(length / rise) or one pixel longer.
    const std::int64_t wholeRows = span.minorLast - span.minorFirst - 1;
    const std::int64_t shortest = g >> 31;
    const std::ptrdiff_t step = span.minorStep;
    if (shortest >= 32) {
        paintWholeRows<Dir, 0>(pixels, rowOrigin, step, start, walk, walkStep, wholeRows);
    } else if (shortest >= 16) {
        paintWholeRows<Dir, 16>(pixels, rowOrigin, step, start, walk, walkStep, wholeRows);
    } else if (shortest >= 8) {
        paintWholeRows<Dir, 8>(pixels, rowOrigin, step, start, walk, walkStep, wholeRows);
    } else if (shortest >= 4) {
        paintWholeRows<Dir, 4>(pixels, rowOrigin, step, start, walk, walkStep, wholeRows);
    } else if (shortest >= 2) {
        paintWholeRows<Dir, 2>(pixels, rowOrigin, step, start, walk, walkStep, wholeRows);
    } else {
        paintWholeRows<Dir, 1>(pixels, rowOrigin, step, start, walk, walkStep, wholeRows);
    }
    walk += wholeRows * walkStep;
    rowOrigin += wholeRows * step;
    paintRowPart<Dir>(pixels, rowOrigin, Dir * (walk >> 32), span.last + 1);
}

// Paints count pixels along a packed 32.32 walk: the upper half is the pixel's memory offset,
// the lower half the fraction of the minor step so far, whose carry moves to the next column.
// The final block of eight ends at the last pixel and may paint a few pixels twice.
void paintPackedWalk(std::uint8_t* pixels, std::uint64_t walk, std::uint64_t walkStep,
                     std::int64_t count) {
    constexpr std::int64_t Block = 8;
    if (count < Block) {
        for (std::int64_t n = 0; n < count; ++n) {
            pixels[walk >> 32] = DrawingSurface::Black;
            walk += walkStep;
        }
        return;
    }
    const auto paintBlock = [pixels, walkStep](std::uint64_t at) {
#pragma GCC unroll 8
        for (std::int64_t n = 0; n < Block; ++n) {
            pixels[at >> 32] = DrawingSurface::Black;
            at += walkStep;
        }
    };
    const std::uint64_t start = walk;
    for (std::int64_t done = 0; done < count - Block; done += Block) {
        paintBlock(walk);
        walk += Block * walkStep;
    }
    paintBlock(start + static_cast<std::uint64_t>(count - Block) * walkStep);
}

// A y-major line walks i step + 1/2 in 32.32 fixed point, step being rise / length rounded up,
// and q(i) is its floor: the walk exceeds the exact (2 i rise + length) / (2 length) by less
// than i / 2^32, under 1 / (2 length) for length <= 46340, and the exact value is a multiple of
// 1 / (2 length), so the floor is unchanged. For a leftward line the fraction runs downwards
// from 1 - 2^-32, so that its borrow moves the offset left.
void paintYMajor(std::uint8_t* pixels, const LineSpan& span) {
    const auto length = static_cast<std::uint64_t>(span.length);
    const std::uint64_t step =
        ((static_cast<std::uint64_t>(span.rise) << 32) + length - 1) / length;
    const std::uint64_t position = static_cast<std::uint64_t>(span.first) * step + One / 2;
    assert(static_cast<std::int64_t>(position >> 32) == span.minorFirst);
    const std::uint64_t fraction = position & (One - 1);
    const std::uint64_t offset = static_cast<std::uint64_t>(span.firstOffset) << 32;
    const std::uint64_t rowStep = static_cast<std::uint64_t>(span.majorStep) << 32;
    if (span.minorStep > 0) {
        paintPackedWalk(pixels, offset + fraction, rowStep + step, span.last - span.first + 1);
    } else {
        paintPackedWalk(pixels, offset + (One - 1 - fraction), rowStep - step,
                        span.last - span.first + 1);
    }
}

} // namespace

void paintFast(std::uint8_t* pixels, const LineSpan& span) {
    assert(span.length <= FastLineLength);
    if (!span.xMajor) {
        paintYMajor(pixels, span);
    } else if (span.majorStep > 0) {
        paintXMajor<1>(pixels, span);
    } else {
        paintXMajor<-1>(pixels, span);
    }
}

void paintExact(std::uint8_t* pixels, const LineSpan& span) {
    const std::int64_t twoRise = 2 * span.rise;
    const std::int64_t twoLength = 2 * span.length;
    auto remainder =
        static_cast<std::int64_t>((Wide{2} * span.first * span.rise + span.length) % twoLength);
    std::ptrdiff_t offset = span.firstOffset;
    for (std::int64_t i = span.first; i <= span.last; ++i) {
        pixels[offset] = DrawingSurface::Black;
        remainder += twoRise;
        if (remainder >= twoLength) {
            remainder -= twoLength;
            offset += span.minorStep;
        }
        offset += span.majorStep;
    }
}
