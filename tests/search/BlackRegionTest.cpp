/*
 * Tests BlackRegion on surfaces painted with filled triangles. After refresh, the region reports
 * the part of a line it knows to be black, the part near its holes, whether a line avoids holes,
 * and whether it can still grow. expectKnownPixelsBlack draws 20000 random lines and walks each
 * one's pixels, so any pixel vouched for but not black on the surface fails. Holes, a wide white
 * band along the sides, an all-white surface and degenerate triangles cover the cases where the
 * region must vouch for less or for nothing.
 */
#include "search/BlackRegion.h"

#include "platform/PixelValues.h"
#include "support/HardFigures.h"
#include "support/Image1Form.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

constexpr std::int32_t Width = 200;
constexpr std::int32_t Height = 120;
// The corners lie inside the 200 by 120 surface.
const std::array<TPointRec, 3> triangle{{{10, 110}, {190, 100}, {90, 8}}};

// Paints exactly the pixels inside a triangle, row by row, but for the given holes and those
// less than margin pixels from its sides.
void fillTriangle(DrawingSurface& surface, const std::vector<std::array<std::int32_t, 2>>& holes,
                  const std::array<TPointRec, 3>& corners = triangle, double margin = 0) {
    // For each edge, the cross product of the edge with the pixel's offset is negative on the
    // triangle's side. Dividing it by the edge length gives the distance, so requiring at most
    // -margin * side keeps pixels at least margin away. With margin 0, pixels on an edge count as
    // inside.
    for (std::int32_t y = 0; y < surface.height(); ++y) {
        for (std::int32_t x = 0; x < surface.width(); ++x) {
            bool inside = true;
            for (std::size_t e = 0; e < 3; ++e) {
                const TPointRec& a = corners[e];
                const TPointRec& b = corners[(e + 1) % 3];
                const double side = std::hypot(b.X - a.X, b.Y - a.Y);
                inside =
                    inside && (b.X - a.X) * (y - a.Y) - (b.Y - a.Y) * (x - a.X) <= -margin * side;
            }
            const bool hole = std::find(holes.begin(), holes.end(),
                                        std::array<std::int32_t, 2>{x, y}) != holes.end();
            if (inside && !hole) {
                // A line one pixel long paints just this pixel.
                surface.moveTo(x, y);
                surface.lineTo(x + 1, y);
            }
        }
    }
}

// Every pixel a line says is black, by the line rule, is black; so is every pixel, outside the
// part near holes, of a line between two points the region holds.
void expectKnownPixelsBlack(BlackRegion& region, const DrawingSurface& surface,
                            std::int64_t& skipped) {
    // A fixed seed makes every run draw the same lines, so a failure repeats.
    std::mt19937 random(99);
    // Ends range 20 pixels beyond each side, so lines also start or end off the surface.
    std::uniform_int_distribution<std::int32_t> x(-20, surface.width() + 20);
    std::uniform_int_distribution<std::int32_t> y(-20, surface.height() + 20);
    const auto expectBlack = [&](std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                                 BlackRegion::Part part, bool outside) {
        // With outside false, only pixels inside part are checked; with outside true, only those
        // outside it.
        const std::int64_t dx = x1 - x0;
        const std::int64_t dy = y1 - y0;
        const std::int64_t length = std::max(std::abs(dx), std::abs(dy));
        const std::int64_t rise = std::min(std::abs(dx), std::abs(dy));
        for (std::int64_t i = 0; i < length; ++i) {
            if ((i >= part.first && i <= part.last) == outside) {
                continue;
            }
            // q is i * rise / length rounded to nearest, halves up. For length 5 and rise 2, pixel
            // 3 gives (12 + 5) / 10 = 1, from 1.2.
            const std::int64_t q = (2 * i * rise + length) / (2 * length);
            const std::int64_t alongX = std::abs(dx) >= std::abs(dy) ? i : q;
            const std::int64_t alongY = std::abs(dx) >= std::abs(dy) ? q : i;
            const auto px = static_cast<std::int32_t>(x0 + (dx < 0 ? -alongX : alongX));
            const auto py = static_cast<std::int32_t>(y0 + (dy < 0 ? -alongY : alongY));
            // A vouched pixel off the surface fails as well.
            ASSERT_TRUE(px >= 0 && px < surface.width() && py >= 0 && py < surface.height() &&
                        surface.pixel(px, py) == BlackPixel)
                << "(" << x0 << "," << y0 << ")->(" << x1 << "," << y1 << ") pixel " << i;
            ++skipped;
        }
    };
    for (int n = 0; n < 20000; ++n) {
        const std::int32_t x0 = x(random);
        const std::int32_t y0 = y(random);
        const std::int32_t x1 = x(random);
        const std::int32_t y1 = y(random);
        expectBlack(x0, y0, x1, y1, region.knownBlack(x0, y0, x1, y1), false);
        // Level lines have no rounding to leave room for.
        expectBlack(x0, y0, x1, y0, region.knownBlack(x0, y0, x1, y0), false);
        expectBlack(x0, y0, x0, y1, region.knownBlack(x0, y0, x0, y1), false);
        // The hole queries are only meaningful, and only checked, for lines whose both ends the
        // region holds.
        if (region.holds(x0, y0) && region.holds(x1, y1)) {
            expectBlack(x0, y0, x1, y1, region.nearHoles(x0, y0, x1, y1), true);
            if (region.noHoleWithin(x0, y0, x1, y1) || region.passesNoHole(x0, y0, x1, y1)) {
                expectBlack(x0, y0, x1, y1, {}, true);
            }
        }
    }
}

TEST(BlackRegion, GrowsToTheSidesOfAFilledTriangleAndVouchesOnlyForBlackPixels) {
    DrawingSurface surface(Width, Height);
    fillTriangle(surface, {});
    BlackRegion region(surface, triangle);
    // Construction alone holds nothing; refresh builds the region.
    EXPECT_TRUE(region.isEmpty());
    region.refresh();
    EXPECT_FALSE(region.isEmpty());
    EXPECT_FALSE(region.canGrow());
    std::int64_t skipped = 0;
    expectKnownPixelsBlack(region, surface, skipped);
    EXPECT_GT(skipped, 100000); // most lines inside the triangle are skipped
}

TEST(BlackRegion, LinesOverAHoleArePaintedThereAndRefreshForgetsPaintedHoles) {
    DrawingSurface surface(Width, Height);
    fillTriangle(surface, {{100, 60}, {101, 60}, {60, 90}});
    BlackRegion region(surface, triangle);
    region.refresh();
    EXPECT_FALSE(region.canGrow());
    // The two neighbouring holes and (60, 90) count separately.
    EXPECT_EQ(region.holeCount(), 3U);
    std::int64_t skipped = 0;
    expectKnownPixelsBlack(region, surface, skipped);
    EXPECT_GT(skipped, 100000);
    // A line through a hole is known nowhere, and its part near the holes covers them; once it
    // is painted, refresh forgets the holes.
    const BlackRegion::Part through = region.knownBlack(80, 60, 120, 60);
    // An empty part, with first above last, vouches for no pixel of the line through (100, 60).
    EXPECT_GT(through.first, through.last);
    ASSERT_TRUE(region.holds(80, 60) && region.holds(120, 60));
    EXPECT_FALSE(region.noHoleWithin(80, 60, 120, 60));
    const BlackRegion::Part near = region.nearHoles(80, 60, 120, 60);
    // Along the line from x = 80, the holes at x = 100 and 101 are pixels 20 and 21.
    EXPECT_LE(near.first, 20);
    EXPECT_GE(near.last, 21);
    surface.moveTo(80, 60);
    surface.lineTo(120, 60);
    region.refresh();
    // The painted row fills both holes on it, leaving only (60, 90).
    EXPECT_EQ(region.holeCount(), 1U);
}

TEST(BlackRegion, LevelsWithTooManyWhitesAreNotTaken) {
    // The program's drawing area, its triangle black but for a band along the sides wider
    // than the holes the region keeps; then wholly white.
    const auto& workload = hardFigures.front().vertices;
    const std::array<TPointRec, 3> large{workload[0], workload[1], workload[2]};
    DrawingSurface surface(Image1Width, Image1Height);
    // The 12-pixel white band along every side is wider than the holes the region keeps.
    fillTriangle(surface, {}, large, 12);
    BlackRegion region(surface, large);
    region.refresh();
    EXPECT_FALSE(region.isEmpty());
    EXPECT_TRUE(region.canGrow());
    // Even with the band's many white pixels, the holes stay within MaxHoles.
    EXPECT_LE(region.holeCount(), BlackRegion::MaxHoles);
    std::int64_t skipped = 0;
    expectKnownPixelsBlack(region, surface, skipped);
    EXPECT_GT(skipped, 1000000);

    const DrawingSurface white(Image1Width, Image1Height);
    BlackRegion none(white, large);
    none.refresh();
    EXPECT_TRUE(none.isEmpty());
}

TEST(BlackRegion, DegenerateOrStrayTrianglesNeverHoldARegion) {
    DrawingSurface surface(Width, Height);
    fillTriangle(surface, {});
    // The first triangle's corners are collinear, so it has no area. The second's top corner, at y
    // = -8, lies above the surface.
    for (const std::array<TPointRec, 3>& corners :
         {std::array<TPointRec, 3>{{{10, 10}, {50, 50}, {90, 90}}},
          std::array<TPointRec, 3>{{{10, 110}, {190, 100}, {90, -8}}}}) {
        BlackRegion region(surface, corners);
        region.refresh();
        EXPECT_TRUE(region.isEmpty());
        // first above last means no pixel of this line is vouched for.
        EXPECT_GT(region.knownBlack(50, 100, 120, 90).first,
                  region.knownBlack(50, 100, 120, 90).last);
    }
}

} // namespace
