// The skipping surface fed line by line, where a walk reaches a case only by chance.

#include "search/SkippingSurface.h"

#include "support/SamePixels.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

const std::array<TPointRec, 3> triangle{{{20, 180}, {180, 180}, {100, 20}}};

// The triangle black, row by row, as a search leaves it; its damage is not taken.
void paintTriangle(DrawingSurface& surface) {
    for (std::int32_t y = 20; y <= 180; ++y) {
        const std::int32_t half = (y - 20) / 2;
        surface.moveTo(100 - half, y);
        surface.lineTo(100 + half + 1, y);
    }
}

void expectSame(DrawingSurface& skipping, DrawingSurface& plain) {
    EXPECT_TRUE(samePixels(skipping, plain.pixels()));
    EXPECT_EQ(skipping.penX(), plain.penX());
    EXPECT_EQ(skipping.penY(), plain.penY());
    EXPECT_EQ(skipping.takeDamage(), plain.takeDamage());
}

// A line drawn before in the search ends below the triangle, where the region holds nothing:
// it is skipped as black, and the line after it, from there back into the triangle, crosses
// white pixels under the base that must be painted as the plain painter paints them.
TEST(SkippingSurface, PaintsTheLineAfterASkippedOneThatEndsOutsideTheRegion) {
    DrawingSurface skipping(200, 200);
    DrawingSurface plain(200, 200);
    paintTriangle(skipping);
    paintTriangle(plain);
    const TPointRec inside{100, 150};
    const TPointRec below{100, 190};
    const TPointRec alsoInside{60, 160};
    const std::vector<TPointRec> walk{below, inside, below, alsoInside};

    SearchMemory memory;
    SkippingSurface skipper(skipping, triangle, memory);
    skipper.moveTo(inside.X, inside.Y);
    plain.moveTo(inside.X, inside.Y);
    for (const TPointRec& point : walk) {
        skipper.lineTo(point.X, point.Y);
        plain.lineTo(point.X, point.Y);
    }
    skipper.finish();

    ASSERT_EQ(plain.pixel(99, 189), BlackPixel); // the last line's first pixel after its start
    expectSame(skipping, plain);
}

// Runs of lines inside the region, taken as a path, that end in lines of no length, before a
// line out of the region and at the end: the pen and the damage come out as from plain lines.
TEST(SkippingSurface, EndsARunOfSkippedLinesOfNoLengthAsPlainLines) {
    const TPointRec start{100, 150};
    const TPointRec a{80, 160};
    const TPointRec b{120, 165};
    const TPointRec below{100, 190};
    const std::vector<TPointRec> path{a, b, a, b, b, b, below, a, b, b, a, a};
    DrawingSurface skipping(200, 200);
    DrawingSurface plain(200, 200);
    paintTriangle(skipping);
    paintTriangle(plain);

    SearchMemory memory;
    SkippingSurface skipper(skipping, triangle, memory);
    skipper.moveTo(start.X, start.Y);
    plain.moveTo(start.X, start.Y);
    skipper.linesTo(path);
    for (const TPointRec& point : path) {
        plain.lineTo(point.X, point.Y);
    }
    skipper.finish();

    expectSame(skipping, plain);
}

} // namespace
