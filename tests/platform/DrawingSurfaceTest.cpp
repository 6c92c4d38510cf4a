/*
 * Tests for DrawingSurface, first as small ASCII pictures and then against referencePixels, a
 * pixel-by-pixel restatement of the line rule. Randomised families of lines check the painted
 * pixels, and blackBounds checks that damage covers exactly the black pixels. The tests also cover
 * the pen position after moveTo and lineTo, the blank state, clipping with int32 extremes as
 * endpoints, lineToSkipping's omitted range, damage being taken once, and the bitmap id staying
 * with one surface's bitmap. Fixed seeds make every random round repeatable.
 */
#include "platform/DrawingSurface.h"

#include "platform/PixelValues.h"
#include "support/DrawnLines.h"
#include "support/SamePixels.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The int32 extremes as endpoints, so clipping has to handle differences up to 2^32 - 1 without
// overflow.
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// Draws '#' for black and '.' for every other value, one text line per row.
std::string picture(const DrawingSurface& surface) {
    std::string out;
    for (std::int32_t y = 0; y < surface.height(); ++y) {
        for (std::int32_t x = 0; x < surface.width(); ++x) {
            out += surface.pixel(x, y) == BlackPixel ? '#' : '.';
        }
        out += '\n';
    }
    return out;
}

// The line rule written out pixel by pixel, straight from its definition; pixels skipFirst ..
// skipLast of every line are left out.
std::vector<std::uint8_t> referencePixels(std::int32_t width, std::int32_t height,
                                          const std::vector<Segment>& segments,
                                          std::int64_t skipFirst = 0, std::int64_t skipLast = -1) {
    std::vector<std::uint8_t> bitmap(static_cast<std::size_t>(width * height), WhitePixel);
    for (const Segment& s : segments) {
        // 64-bit differences, so Max - Min fits.
        const std::int64_t dx = std::int64_t{s.x1} - s.x0;
        const std::int64_t dy = std::int64_t{s.y1} - s.y0;
        // A line covers major pixels: i runs from 0 to major - 1, so the start is painted and the
        // end is not.
        const std::int64_t major = std::max(std::abs(dx), std::abs(dy));
        const std::int64_t minor = std::min(std::abs(dx), std::abs(dy));
        const bool xMajor = std::abs(dx) >= std::abs(dy);
        for (std::int64_t i = 0; i < major; ++i) {
            // The skipped range is inclusive; the default skipLast of -1 lies below skipFirst 0,
            // which makes it empty.
            if (i >= skipFirst && i <= skipLast) {
                continue;
            }
            // The minor offset is i*minor/major rounded, with halves rounding up: for (0,0) to
            // (5,2), i = 0 to 4 gives q = 0,0,1,1,2, the pixels in the first row of the
            // shallow-line picture.
            const std::int64_t q = (2 * i * minor + major) / (2 * major);
            const std::int64_t alongX = xMajor ? i : q;
            const std::int64_t alongY = xMajor ? q : i;
            // The sign is applied after rounding, so halves round away from the start in every
            // direction.
            const std::int64_t x = s.x0 + (dx < 0 ? -alongX : alongX);
            const std::int64_t y = s.y0 + (dy < 0 ? -alongY : alongY);
            // Clipping happens per pixel, so the reference needs no clipping arithmetic of its
            // own.
            if (x >= 0 && x < width && y >= 0 && y < height) {
                bitmap[static_cast<std::size_t>(y * width + x)] = BlackPixel;
            }
        }
    }
    return bitmap;
}

TEST(DrawingSurface, StartsWhiteWithPenAtOrigin) {
    DrawingSurface surface(4, 3);
    EXPECT_EQ(picture(surface), "....\n....\n....\n");
    EXPECT_EQ(surface.penX(), 0);
    EXPECT_EQ(surface.penY(), 0);
    // A new surface has nothing to report as damaged.
    EXPECT_TRUE(surface.takeDamage().isEmpty());
}

// Blank means all white: it holds until the first line that paints a pixel, and no longer.
TEST(DrawingSurface, IsBlankUntilALinePaintsAPixel) {
    DrawingSurface surface(4, 3);
    EXPECT_TRUE(surface.isBlank());
    surface.moveTo(2, 1);
    surface.lineTo(2, 1); // zero length
    surface.moveTo(-5, -5);
    surface.lineTo(-1, 9); // wholly outside
    EXPECT_TRUE(surface.isBlank());
    EXPECT_EQ(picture(surface), "....\n....\n....\n");
    surface.moveTo(-1, 2);
    surface.lineTo(1, 2); // one pixel inside
    EXPECT_FALSE(surface.isBlank());
    EXPECT_EQ(picture(surface), "....\n....\n#...\n");
}

TEST(DrawingSurface, LinesPaintTheStartPixelButNotTheEndPixel) {
    DrawingSurface surface(12, 7);
    surface.moveTo(0, 0);
    surface.lineTo(5, 2); // shallow: halves round away from the start
    surface.moveTo(11, 0);
    // Major 6 and minor 2 give x offsets 0,0,1,1,1,2, so the pixels are columns 11,11,10,10,10,9
    // on rows 0 to 5.
    surface.lineTo(9, 6); // steep, leftwards
    surface.moveTo(0, 6);
    surface.lineTo(4, 6); // horizontal
    surface.moveTo(6, 6);
    surface.lineTo(6, 6); // zero length: nothing
    surface.moveTo(7, 3);
    // Only (7,3) and (6,4) are painted; the end (5,5) is not.
    surface.lineTo(5, 5); // diagonal, towards lower left
    EXPECT_EQ(picture(surface), "##.........#\n"
                                "..##.......#\n"
                                "....#.....#.\n"
                                ".......#..#.\n"
                                "......#...#.\n"
                                ".........#..\n"
                                "####........\n");
    // The pen ends on the last lineTo target even though that pixel is not painted.
    EXPECT_EQ(surface.penX(), 5);
    EXPECT_EQ(surface.penY(), 5);
}

TEST(DrawingSurface, MoveToDrawsNothingAndLineToLeavesThePenAtItsTarget) {
    DrawingSurface surface(6, 2);
    surface.moveTo(1, 0);
    EXPECT_EQ(picture(surface), "......\n......\n");
    surface.lineTo(4, 0);
    surface.lineTo(4, 2);
    EXPECT_EQ(picture(surface), ".####.\n....#.\n");
    EXPECT_EQ(surface.penX(), 4);
    EXPECT_EQ(surface.penY(), 2);
}

TEST(DrawingSurface, ClippedLinesKeepExactlyTheirInsidePixels) {
    DrawingSurface surface(8, 5);
    surface.moveTo(-3, -1);
    // Major 12 and minor 4 reach x = 0 at i = 3, with q = 1, so y = 0, matching the "##" at the
    // top left.
    surface.lineTo(9, 3); // enters at the left, leaves at the right
    surface.moveTo(5, -20);
    surface.lineTo(7, 20); // steep, passes through top to bottom
    EXPECT_EQ(picture(surface), "##....#.\n"
                                "..###.#.\n"
                                ".....###\n"
                                "......#.\n"
                                "......#.\n");
}

TEST(DrawingSurface, ExtremeEndpointsAreClippedSafely) {
    DrawingSurface surface(5, 4);
    surface.moveTo(Min, 1);
    surface.lineTo(Max, 1); // the whole row
    // The differences are exact, so the diagonal steps one-to-one through (0,0), (1,1), (2,2) and
    // (3,3).
    surface.moveTo(Min, Min);
    surface.lineTo(Max, Max); // the main diagonal
    // Horizontal at y = Min, so no pixel lies inside.
    surface.moveTo(Max, Min);
    surface.lineTo(Min, Min); // wholly outside
    surface.moveTo(Min, Max);
    // Every point on this line has x + y = Min + Max = -1, so none falls inside the surface.
    surface.lineTo(Max, Min);
    EXPECT_EQ(picture(surface), "#....\n"
                                "#####\n"
                                "..#..\n"
                                "...#.\n");
}

// Lines of one kind, made at random for a bitmap of the given size.
struct LineFamily {
    const char* name;
    std::int32_t width;
    std::int32_t height;
    // Each round draws eight lines on a fresh surface, and eight times as many single lines in the
    // skipping test.
    int rounds; // of eight lines each
    Segment (*make)(std::mt19937& random, std::int32_t width, std::int32_t height);
};

// Both bounds are inclusive.
std::int32_t uniform(std::mt19937& random, std::int32_t low, std::int32_t high) {
    return std::uniform_int_distribution<std::int32_t>(low, high)(random);
}

// A start point in or near the bitmap, so that lines from it may leave it.
std::int32_t nearby(std::mt19937& random, std::int32_t size) {
    // For a size of 160 this gives -40 to 200.
    return uniform(random, -size / 4, size + size / 4);
}

// A line from (x0, y0) up to major pixels long along one axis and 1 to 1/80 of that along the
// other, in any direction.
Segment sloped(std::mt19937& random, std::int32_t x0, std::int32_t y0, std::int32_t major,
               bool xMajor) {
    const std::int32_t along = uniform(random, -major, major);
    // Integer division truncates, so |across| never exceeds |along|; with along = -20 and a
    // divisor of 80, across is 0, so axis-parallel and zero-length lines occur as well.
    const std::int32_t across = along / uniform(random, 1, 80) * (uniform(random, 0, 1) * 2 - 1);
    return xMajor ? Segment{x0, y0, x0 + along, y0 + across}
                  : Segment{x0, y0, x0 + across, y0 + along};
}

const LineFamily lineFamilies[] = {
    {"anywhere in and around", 160, 90, 150,
     [](std::mt19937& r, std::int32_t w, std::int32_t h) {
         return Segment{uniform(r, -w / 2, w * 3 / 2), uniform(r, -h / 2, h * 3 / 2),
                        uniform(r, -w / 2, w * 3 / 2), uniform(r, -h / 2, h * 3 / 2)};
     }},
    {"shallow, every run length", 160, 90, 150,
     [](std::mt19937& r, std::int32_t w, std::int32_t h) {
         return sloped(r, nearby(r, w), nearby(r, h), 2 * w, true);
     }},
    {"steep", 90, 160, 150,
     [](std::mt19937& r, std::int32_t w, std::int32_t h) {
         return sloped(r, nearby(r, w), nearby(r, h), 2 * h, false);
     }},
    {"diagonal", 160, 90, 150,
     [](std::mt19937& r, std::int32_t w, std::int32_t h) {
         const std::int32_t x0 = nearby(r, w);
         const std::int32_t y0 = nearby(r, h);
         const std::int32_t d = uniform(r, -w, w);
         // The same d on both axes, with either sign on y, gives slopes of exactly +1 or -1.
         return Segment{x0, y0, x0 + d, y0 + d * (uniform(r, 0, 1) * 2 - 1)};
     }},
    {"axis-parallel", 160, 90, 150,
     [](std::mt19937& r, std::int32_t w, std::int32_t h) {
         const std::int32_t x0 = nearby(r, w);
         const std::int32_t y0 = nearby(r, h);
         return uniform(r, 0, 1) == 0 ? Segment{x0, y0, nearby(r, w), y0}
                                      : Segment{x0, y0, x0, nearby(r, h)};
     }},
    {"zero-length", 160, 90, 150,
     [](std::mt19937& r, std::int32_t w, std::int32_t h) {
         const std::int32_t x = nearby(r, w);
         const std::int32_t y = nearby(r, h);
         return Segment{x, y, x, y};
     }},
    {"wholly off the bitmap", 160, 90, 150,
     [](std::mt19937& r, std::int32_t w, std::int32_t h) {
         // Each case keeps both ends beyond the same edge: left, right, above or below.
         switch (uniform(r, 0, 3)) {
         case 0:
             return Segment{uniform(r, -w, -1), nearby(r, h), uniform(r, -w, -1), nearby(r, h)};
         case 1:
             return Segment{uniform(r, w, 2 * w), nearby(r, h), uniform(r, w, 2 * w), nearby(r, h)};
         case 2:
             return Segment{nearby(r, w), uniform(r, -h, -1), nearby(r, w), uniform(r, -h, -1)};
         default:
             return Segment{nearby(r, w), uniform(r, h, 2 * h), nearby(r, w), uniform(r, h, 2 * h)};
         }
     }},
    {"long, inside the program's bitmap", 1409, 817, 30,
     [](std::mt19937& r, std::int32_t w, std::int32_t h) {
         // The same 1409 x 817 size as the program's drawing area.
         return Segment{uniform(r, 0, w - 1), uniform(r, 0, h - 1), uniform(r, 0, w - 1),
                        uniform(r, 0, h - 1)};
     }},
    {"far beyond, through the bitmap", 160, 90, 40,
     [](std::mt19937& r, std::int32_t w, std::int32_t h) {
         // Mirrored through a point inside, so that the line crosses the bitmap.
         const std::int32_t cx = uniform(r, 0, w - 1);
         const std::int32_t cy = uniform(r, 0, h - 1);
         const std::int32_t x0 = uniform(r, -70000, 70000);
         const std::int32_t y0 = uniform(r, -70000, 70000);
         // The endpoints are mirror images through (cx, cy), so the line passes through that point
         // inside the bitmap, even from up to 70000 away.
         return Segment{x0, y0, 2 * cx - x0, 2 * cy - y0};
     }},
};

// The smallest rectangle holding every black pixel of a bitmap.
PixelRect blackBounds(std::int32_t width, std::int32_t height,
                      const std::vector<std::uint8_t>& bitmap) {
    // Starts inverted, with left at width and right at 0, so the first black pixel sets every
    // side; right and bottom are exclusive.
    PixelRect bounds{width, height, 0, 0};
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            if (bitmap[static_cast<std::size_t>(y * width + x)] == BlackPixel) {
                bounds = {std::min(bounds.left, x), std::min(bounds.top, y),
                          std::max(bounds.right, x + 1), std::max(bounds.bottom, y + 1)};
            }
        }
    }
    // With no black pixel the bounds stay inverted, so a default PixelRect is returned, which an
    // empty takeDamage must equal.
    return bounds.isEmpty() ? PixelRect{} : bounds;
}

std::string describe(const std::vector<Segment>& segments) {
    std::ostringstream out;
    for (const Segment& s : segments) {
        out << s << " ";
    }
    return out.str();
}

TEST(DrawingSurface, MatchesTheReferencePixelsAndDamageOnManyKindsOfLines) {
    // A fixed seed, so a failing round comes back the same on every run.
    std::mt19937 random(12345);
    for (const LineFamily& family : lineFamilies) {
        SCOPED_TRACE(family.name);
        for (int round = 0; round < family.rounds; ++round) {
            DrawingSurface surface(family.width, family.height);
            std::vector<Segment> segments;
            for (int n = 0; n < 8; ++n) {
                const Segment s = family.make(random, family.width, family.height);
                surface.moveTo(s.x0, s.y0);
                surface.lineTo(s.x1, s.y1);
                segments.push_back(s);
            }
            const auto expected = referencePixels(family.width, family.height, segments);
            // ASSERT stops at the first failing round, and describe prints its eight segments for
            // reproducing it.
            ASSERT_TRUE(samePixels(surface, expected))
                << "round " << round << ": " << describe(segments);
            // Damage must equal the bounds of the painted pixels exactly, not the line's full
            // bounding box or anything clipped away.
            ASSERT_EQ(surface.takeDamage(), blackBounds(family.width, family.height, expected))
                << "round " << round << ": " << describe(segments);
        }
    }
}

// Skipping a stretch of a line leaves exactly those pixels unpainted, and the pen and the
// damage as the whole line leaves them.
TEST(DrawingSurface, LineToSkippingPaintsAllButTheKnownPixels) {
    std::mt19937 random(54321);
    for (const LineFamily& family : lineFamilies) {
        SCOPED_TRACE(family.name);
        for (int round = 0; round < 8 * family.rounds; ++round) {
            const Segment s = family.make(random, family.width, family.height);
            const std::int64_t length =
                std::max(std::abs(std::int64_t{s.x1} - s.x0), std::abs(std::int64_t{s.y1} - s.y0));
            // Ranges reaching past either end and empty ones included.
            const auto end = static_cast<std::int32_t>(std::min<std::int64_t>(length, 1 << 20));
            const std::int64_t knownFirst = uniform(random, -2, end + 1);
            const std::int64_t knownLast = uniform(random, -2, end + 1);
            DrawingSurface skipping(family.width, family.height);
            skipping.moveTo(s.x0, s.y0);
            skipping.lineToSkipping(s.x1, s.y1, knownFirst, knownLast);
            DrawingSurface whole(family.width, family.height);
            whole.moveTo(s.x0, s.y0);
            whole.lineTo(s.x1, s.y1);

            const auto expected =
                referencePixels(family.width, family.height, {s}, knownFirst, knownLast);
            ASSERT_TRUE(samePixels(skipping, expected))
                << describe({s}) << " known " << knownFirst << ".." << knownLast;
            // The damage equals the whole line's, so skipped pixels still count as damaged.
            ASSERT_EQ(skipping.takeDamage(), whole.takeDamage()) << describe({s});
            ASSERT_EQ(skipping.penX(), s.x1);
            ASSERT_EQ(skipping.penY(), s.y1);
        }
    }
}

TEST(DrawingSurface, DamageCoversWhatWasPaintedAndIsTakenOnce) {
    DrawingSurface surface(20, 10);
    surface.moveTo(3, 8);
    surface.lineTo(10, 2); // paints x 3..9, y 3..8
    surface.moveTo(-5, 1);
    surface.lineTo(2, 1); // paints x 0..1 on row 1
    // The first line paints x 3 to 9 and y 3 to 8, the second x 0 to 1 on row 1; with exclusive
    // right and bottom this gives {0, 1, 10, 9}.
    EXPECT_EQ(surface.takeDamage(), (PixelRect{0, 1, 10, 9}));
    // Taking the damage clears it.
    EXPECT_TRUE(surface.takeDamage().isEmpty());
    surface.moveTo(-5, -5);
    surface.lineTo(-1, 30); // wholly outside: nothing painted, nothing damaged
    EXPECT_TRUE(surface.takeDamage().isEmpty());
}

// A number that stays while lines are drawn, and that a copy made or assigned, or a surface
// made where another was, does not share: what was read black under it is black still.
TEST(DrawingSurface, KeepsItsBitmapIdWhileDrawnOnAndNoCopyOrNewSurfaceSharesIt) {
    DrawingSurface surface(20, 10);
    const std::uint64_t id = surface.bitmapId();
    // The pen still starts at the origin, so this line runs from (0,0).
    surface.lineTo(15, 8);
    surface.lineToSkipping(3, 2, 0, 4);
    surface.lineToPainting(19, 9, 1, 3);
    surface.takeDamage();
    EXPECT_EQ(surface.bitmapId(), id);

    const DrawingSurface copy = surface;
    const DrawingSurface other(20, 10);
    EXPECT_NE(copy.bitmapId(), id);
    EXPECT_NE(other.bitmapId(), id);
    EXPECT_NE(other.bitmapId(), copy.bitmapId());
    // Assignment gives the target an id of its own, unlike both its old id and the source's.
    surface = copy;
    EXPECT_NE(surface.bitmapId(), id);
    EXPECT_NE(surface.bitmapId(), copy.bitmapId());
    const std::uint64_t assigned = surface.bitmapId();
    std::destroy_at(&surface);
    // The new surface is built at the same address, and its id still differs, so a surface made
    // where another was cannot carry over the old id.
    std::construct_at(&surface, 20, 10);
    EXPECT_NE(surface.bitmapId(), assigned);
    EXPECT_NE(surface.bitmapId(), id);
}

} // namespace
