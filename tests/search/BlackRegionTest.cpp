#include "search/BlackRegion.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

constexpr std::int32_t Width = 200;
constexpr std::int32_t Height = 120;
const std::array<TPointRec, 3> triangle{{{10, 110}, {190, 100}, {90, 8}}};

// Paints exactly the pixels inside the triangle, row by row, but for the given holes.
void fillTriangle(DrawingSurface& surface, const std::vector<std::array<std::int32_t, 2>>& holes) {
    for (std::int32_t y = 0; y < Height; ++y) {
        for (std::int32_t x = 0; x < Width; ++x) {
            bool inside = true;
            for (std::size_t e = 0; e < 3; ++e) {
                const TPointRec& a = triangle[e];
                const TPointRec& b = triangle[(e + 1) % 3];
                inside = inside && (b.X - a.X) * (y - a.Y) - (b.Y - a.Y) * (x - a.X) <= 0;
            }
            const bool hole = std::find(holes.begin(), holes.end(),
                                        std::array<std::int32_t, 2>{x, y}) != holes.end();
            if (inside && !hole) {
                surface.moveTo(x, y);
                surface.lineTo(x + 1, y);
            }
        }
    }
}

// Every pixel a line says is black, by the line rule, is black.
void expectKnownPixelsBlack(BlackRegion& region, const DrawingSurface& surface,
                            std::int64_t& skipped) {
    std::mt19937 random(99);
    std::uniform_int_distribution<std::int32_t> x(-20, Width + 20);
    std::uniform_int_distribution<std::int32_t> y(-20, Height + 20);
    for (int n = 0; n < 20000; ++n) {
        const std::int32_t x0 = x(random);
        const std::int32_t y0 = y(random);
        const std::int32_t x1 = x(random);
        const std::int32_t y1 = y(random);
        const BlackRegion::Part part = region.knownBlack(x0, y0, x1, y1);
        const std::int64_t dx = x1 - x0;
        const std::int64_t dy = y1 - y0;
        const std::int64_t length = std::max(std::abs(dx), std::abs(dy));
        const std::int64_t rise = std::min(std::abs(dx), std::abs(dy));
        for (std::int64_t i = std::max<std::int64_t>(part.first, 0);
             i <= std::min(part.last, length - 1); ++i) {
            const std::int64_t q = (2 * i * rise + length) / (2 * length);
            const std::int64_t alongX = std::abs(dx) >= std::abs(dy) ? i : q;
            const std::int64_t alongY = std::abs(dx) >= std::abs(dy) ? q : i;
            const auto px = static_cast<std::int32_t>(x0 + (dx < 0 ? -alongX : alongX));
            const auto py = static_cast<std::int32_t>(y0 + (dy < 0 ? -alongY : alongY));
            ASSERT_TRUE(px >= 0 && px < Width && py >= 0 && py < Height &&
                        surface.pixel(px, py) == DrawingSurface::Black)
                << "(" << x0 << "," << y0 << ")->(" << x1 << "," << y1 << ") pixel " << i;
            ++skipped;
        }
    }
}

TEST(BlackRegion, GrowsToTheSidesOfAFilledTriangleAndVouchesOnlyForBlackPixels) {
    DrawingSurface surface(Width, Height);
    fillTriangle(surface, {});
    BlackRegion region(surface, triangle);
    EXPECT_TRUE(region.isEmpty());
    region.refresh();
    EXPECT_FALSE(region.isEmpty());
    EXPECT_FALSE(region.canGrow());
    std::int64_t skipped = 0;
    expectKnownPixelsBlack(region, surface, skipped);
    EXPECT_GT(skipped, 100000); // most lines inside the triangle are skipped
}

TEST(BlackRegion, LinesOverAHoleGetNothingAndTooManyHolesStopTheGrowth) {
    DrawingSurface surface(Width, Height);
    fillTriangle(surface, {{100, 60}, {101, 60}, {60, 90}});
    BlackRegion region(surface, triangle);
    region.refresh();
    EXPECT_FALSE(region.canGrow());
    EXPECT_EQ(region.holeCount(), 3U);
    std::int64_t skipped = 0;
    expectKnownPixelsBlack(region, surface, skipped);
    EXPECT_GT(skipped, 100000);
    // A line through a hole is known nowhere; once it is painted, refresh forgets the hole.
    const BlackRegion::Part through = region.knownBlack(80, 60, 120, 60);
    EXPECT_GT(through.first, through.last);
    surface.moveTo(80, 60);
    surface.lineTo(120, 60);
    region.refresh();
    EXPECT_EQ(region.holeCount(), 1U);

    std::vector<std::array<std::int32_t, 2>> many;
    for (std::int32_t x = 60; x < 60 + static_cast<std::int32_t>(BlackRegion::MaxHoles) + 1; ++x) {
        many.push_back({x, 95});
    }
    DrawingSurface riddled(Width, Height);
    fillTriangle(riddled, many);
    BlackRegion partial(riddled, triangle);
    partial.refresh();
    EXPECT_FALSE(partial.isEmpty());
    EXPECT_TRUE(partial.canGrow());
    skipped = 0;
    expectKnownPixelsBlack(partial, riddled, skipped);
}

TEST(BlackRegion, DegenerateOrStrayTrianglesNeverHoldARegion) {
    DrawingSurface surface(Width, Height);
    fillTriangle(surface, {});
    for (const std::array<TPointRec, 3>& corners :
         {std::array<TPointRec, 3>{{{10, 10}, {50, 50}, {90, 90}}},
          std::array<TPointRec, 3>{{{10, 110}, {190, 100}, {90, -8}}}}) {
        BlackRegion region(surface, corners);
        region.refresh();
        EXPECT_TRUE(region.isEmpty());
        EXPECT_GT(region.knownBlack(50, 100, 120, 90).first,
                  region.knownBlack(50, 100, 120, 90).last);
    }
}

} // namespace
