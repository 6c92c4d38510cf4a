#include "platform/LinePainting.h"

#include "platform/PixelValues.h"
#include "platform/RoundedDivision.h"
#include "platform/WideInteger.h"

#include <array>
#include <cassert>
#include <cstring>

namespace {

// 1 in 32.32 fixed point.
constexpr std::int64_t One = std::int64_t{1} << 32;

constexpr std::array<std::uint8_t, 16> blackBytes = [] {
    std::array<std::uint8_t, 16> bytes{};
    bytes.fill(BlackPixel);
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

// Calls paint(n, walk) for n = 0 .. count - 1, walk advancing by walkStep, in blocks of eight.
// The final block ends at the last pixel and may paint a few pixels twice.
template <typename Paint>
void walkInBlocks(std::uint64_t walk, std::uint64_t walkStep, std::int64_t count, Paint paint) {
    constexpr std::int64_t Block = 8;
    if (count < Block) {
        for (std::int64_t n = 0; n < count; ++n) {
            paint(n, walk);
            walk += walkStep;
        }
        return;
    }
    const auto paintBlock = [walkStep, &paint](std::int64_t from, std::uint64_t at) {
#if defined(__GNUC__)
#pragma GCC unroll 8
#endif
        for (std::int64_t n = 0; n < Block; ++n) {
            paint(from + n, at);
            at += walkStep;
        }
    };
    const std::uint64_t start = walk;
    for (std::int64_t done = 0; done < count - Block; done += Block) {
        paintBlock(done, walk);
        walk += Block * walkStep;
    }
    paintBlock(count - Block, start + static_cast<std::uint64_t>(count - Block) * walkStep);
}

// The minor offset pixel by pixel: a walk of i step + 1/2 in 32.32 fixed point, step being
// rise / length rounded up, whose floor is q(i). The walk exceeds the exact
// (2 i rise + length) / (2 length) by less than i / 2^32, under 1 / (2 length) for
// length <= 46340, and the exact value is a multiple of 1 / (2 length), so the floor is
// unchanged. Given here are the step and the fraction at the span's first pixel.
struct MinorWalk {
    std::uint64_t step;
    std::uint64_t fraction;
};

MinorWalk minorWalk(const LineSpan& span) {
    // Below 2^47 for lines of at most FastLineLength pixels.
    const auto step =
        static_cast<std::uint64_t>(floorDivSmall((span.rise << 32) + span.length - 1, span.length));
    const std::uint64_t position = static_cast<std::uint64_t>(span.first) * step + One / 2;
    assert(static_cast<std::int64_t>(position >> 32) == span.minorFirst);
    return {step, position & (One - 1)};
}

// A y-major line packs the minor walk with its pixel's memory offset in the upper half, so
// that the fraction's carry moves to the next column. For a leftward line the fraction runs
// downwards from 1 - 2^-32, so that its borrow moves the offset left.
void paintYMajor(std::uint8_t* pixels, const LineSpan& span) {
    const MinorWalk minor = minorWalk(span);
    const std::uint64_t offset = static_cast<std::uint64_t>(span.firstOffset) << 32;
    const std::uint64_t rowStep = static_cast<std::uint64_t>(span.majorStep) << 32;
    const auto paint = [pixels](std::int64_t, std::uint64_t at) { pixels[at >> 32] = BlackPixel; };
    const std::int64_t count = span.last - span.first + 1;
    if (span.minorStep > 0) {
        walkInBlocks(offset + minor.fraction, rowStep + minor.step, count, paint);
    } else {
        walkInBlocks(offset + (One - 1 - minor.fraction), rowStep - minor.step, count, paint);
    }
}

// An x-major line rising more than half its length has runs of one or two pixels, which are
// quicker to paint pixel by pixel: the minor walk counts the rows from the first pixel.
template <int Dir> void paintXMajorPixels(std::uint8_t* pixels, const LineSpan& span) {
    const MinorWalk minor = minorWalk(span);
    std::uint8_t* const first = pixels + span.firstOffset;
    const std::ptrdiff_t rowStep = span.minorStep;
    walkInBlocks(minor.fraction, minor.step, span.last - span.first + 1,
                 [first, rowStep](std::int64_t n, std::uint64_t at) {
                     first[Dir * n + static_cast<std::ptrdiff_t>(at >> 32) * rowStep] = BlackPixel;
                 });
}

// An x-major line paints its pixels in runs, one run per row; row j >= 1 of the line starts
// at pixel i_j = ceil((2j - 1) length / (2 rise)), the first i with q(i) >= j.
//
// The row starts are walked in 32.32 fixed point as (2j - 1) g with g = length / (2 rise)
// rounded down. That stays below the exact value by less than (2j - 1) / 2^32, which for
// j <= rise <= 32767 is under 1 / (2 rise); the exact value is a multiple of 1 / (2 rise), so
// its ceiling comes out unchanged. The walk yields Dir * i_j, Dir being the line's x direction:
// the ceiling for Dir = 1, the floor of the negated value for Dir = -1.
//
// The walk is packed with the row: the upper half holds the memory offset of the row's start
// pixel, and a row further adds one row of memory and 2 g.
template <int Dir>
std::uint64_t packedRowStart(const LineSpan& span, std::int64_t g, std::int64_t row) {
    const std::int64_t rowOrigin =
        span.firstOffset - Dir * span.first + (row - span.minorFirst) * span.minorStep;
    const std::int64_t scaled = (2 * row - 1) * g;
    const std::int64_t walk = Dir > 0 ? scaled + (One - 1) : -scaled;
    return (static_cast<std::uint64_t>(rowOrigin) << 32) + static_cast<std::uint64_t>(walk);
}

// Paints the run of a row from the pixel at offset from up to the one at offset to, not
// included, in the line's direction.
template <int Dir>
void paintRunBetween(std::uint8_t* pixels, std::ptrdiff_t from, std::ptrdiff_t to) {
    paintRun(pixels + (Dir > 0 ? from : to + 1), Dir > 0 ? to - from : from - to);
}

// The same with two stores of Size pixels, for runs of Size to 2 Size pixels.
template <int Dir, std::size_t Size>
void paintPairBetween(std::uint8_t* pixels, std::ptrdiff_t from, std::ptrdiff_t to) {
    constexpr auto size = static_cast<std::ptrdiff_t>(Size);
    paintBytes<Size>(pixels + (Dir > 0 ? from : to + 1));
    paintBytes<Size>(pixels + (Dir > 0 ? to : from + 1) - size);
}

// Paints a multi-row x-major line whose shortest whole run floor(length / rise) lies in
// [Width, 2 Width) (32 or more for Width 0), Width >= 2; whole runs are that or one pixel
// longer.
//
// The first and last rows hold part runs. On an unclipped line these are
// ceil(length / (2 rise)) and floor(length / (2 rise)) long, from Width / 2 to Width, so two
// stores of half the width paint them. A clipped line's part runs can have any length.
template <int Dir, std::size_t Width>
void paintRows(std::uint8_t* pixels, const LineSpan& span, std::int64_t g) {
    const bool unclipped = span.first == 0 && span.last == span.length - 1;
    const auto paintPart = [=](std::ptrdiff_t from, std::ptrdiff_t to) {
        if constexpr (Width != 0) {
            if (unclipped) {
                paintPairBetween<Dir, Width / 2>(pixels, from, to);
                return;
            }
        }
        paintRunBetween<Dir>(pixels, from, to);
    };

    const std::ptrdiff_t rowStep = span.minorStep;
    const auto lastOffset =
        static_cast<std::ptrdiff_t>(span.firstOffset + Dir * (span.last - span.first) +
                                    (span.minorLast - span.minorFirst) * rowStep);
    const std::uint64_t packedStep =
        (static_cast<std::uint64_t>(rowStep) << 32) + static_cast<std::uint64_t>(Dir * 2 * g);
    std::uint64_t packed = packedRowStart<Dir>(span, g, span.minorFirst + 1);
    const std::uint64_t packedLast = packedRowStart<Dir>(span, g, span.minorLast);

    auto start = static_cast<std::ptrdiff_t>(packed >> 32);
    paintPart(span.firstOffset, start - rowStep);
    while (packed != packedLast) {
        packed += packedStep;
        const auto next = static_cast<std::ptrdiff_t>(packed >> 32);
        if constexpr (Width == 0) {
            paintRunBetween<Dir>(pixels, start, next - rowStep);
        } else {
            paintPairBetween<Dir, Width>(pixels, start, next - rowStep);
        }
        start = next;
    }
    paintPart(start, lastOffset + Dir);
}

template <int Dir> void paintXMajor(std::uint8_t* pixels, const LineSpan& span) {
    if (span.minorFirst == span.minorLast) {
        paintRunBetween<Dir>(
            pixels, span.firstOffset,
            static_cast<std::ptrdiff_t>(span.firstOffset + Dir * (span.last + 1 - span.first)));
        return;
    }
    if (span.length < 2 * span.rise) {
        paintXMajorPixels<Dir>(pixels, span);
        return;
    }
    const std::int64_t g = floorDivSmall(span.length << 31, span.rise); // below 2^46
    const std::int64_t shortest = g >> 31;
    if (shortest >= 32) {
        paintRows<Dir, 0>(pixels, span, g);
    } else if (shortest >= 16) {
        paintRows<Dir, 16>(pixels, span, g);
    } else if (shortest >= 8) {
        paintRows<Dir, 8>(pixels, span, g);
    } else if (shortest >= 4) {
        paintRows<Dir, 4>(pixels, span, g);
    } else {
        paintRows<Dir, 2>(pixels, span, g);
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
        pixels[offset] = BlackPixel;
        remainder += twoRise;
        if (remainder >= twoLength) {
            remainder -= twoLength;
            offset += span.minorStep;
        }
        offset += span.majorStep;
    }
}
