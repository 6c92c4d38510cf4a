// The skipping surface fed line by line, where a walk reaches a case only by chance.

#include "search/SkippingSurface.h"

#include "support/SamePixels.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A line drawn before in the search ends below the triangle, where the region holds nothing:
// it is skipped as black, and the line after it, from there back into the triangle, crosses
// white pixels under the base that must be painted as the plain painter paints them.
TEST(SkippingSurface, PaintsTheLineAfterASkippedOneThatEndsOutsideTheRegion) {
    const std::array<TPointRec, 3> triangle{{{20, 180}, {180, 180}, {100, 20}}};
    DrawingSurface skipping(200, 200);
    DrawingSurface plain(200, 200);
    for (DrawingSurface* surface : {&skipping, &plain}) {
        // The triangle black, row by row, as a search leaves it; its damage is not taken.
        for (std::int32_t y = 20; y <= 180; ++y) {
            const std::int32_t half = (y - 20) / 2;
            surface->moveTo(100 - half, y);
            surface->lineTo(100 + half + 1, y);
        }
    }
    const TPointRec inside{100, 150};
    const TPointRec below{100, 190};
    const TPointRec alsoInside{60, 160};
    const std::vector<TPointRec> walk{below, inside, below, alsoInside};

    SkippingSurface skipper(skipping, triangle);
    skipper.moveTo(inside.X, inside.Y);
    plain.moveTo(inside.X, inside.Y);
    for (const TPointRec& point : walk) {
        skipper.lineTo(point.X, point.Y);
        plain.lineTo(point.X, point.Y);
    }
    skipper.finish();

    ASSERT_EQ(plain.pixel(99, 189), BlackPixel); // the last line's first pixel after its start
    EXPECT_TRUE(samePixels(skipping, plain.pixels()));
    EXPECT_EQ(skipping.penX(), plain.penX());
    EXPECT_EQ(skipping.penY(), plain.penY());
    EXPECT_EQ(skipping.takeDamage(), plain.takeDamage());
}

} // namespace
