#include "platform/DrawingSurface.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

std::string picture(const DrawingSurface& surface) {
    std::string out;
    for (std::int32_t y = 0; y < surface.height(); ++y) {
        for (std::int32_t x = 0; x < surface.width(); ++x) {
            out += surface.pixel(x, y) == DrawingSurface::Black ? '#' : '.';
        }
        out += '\n';
    }
    return out;
}

struct Segment {
    std::int32_t x0, y0, x1, y1;
};

// The line rule written out pixel by pixel, straight from its definition.
std::vector<std::uint8_t> referencePixels(std::int32_t width, std::int32_t height,
                                          const std::vector<Segment>& segments) {
    std::vector<std::uint8_t> bitmap(static_cast<std::size_t>(width * height),
                                     DrawingSurface::White);
    for (const Segment& s : segments) {
        const std::int64_t dx = std::int64_t{s.x1} - s.x0;
        const std::int64_t dy = std::int64_t{s.y1} - s.y0;
        const std::int64_t major = std::max(std::abs(dx), std::abs(dy));
        const std::int64_t minor = std::min(std::abs(dx), std::abs(dy));
        const bool xMajor = std::abs(dx) >= std::abs(dy);
        for (std::int64_t i = 0; i < major; ++i) {
            const std::int64_t q = (2 * i * minor + major) / (2 * major);
            const std::int64_t alongX = xMajor ? i : q;
            const std::int64_t alongY = xMajor ? q : i;
            const std::int64_t x = s.x0 + (dx < 0 ? -alongX : alongX);
            const std::int64_t y = s.y0 + (dy < 0 ? -alongY : alongY);
            if (x >= 0 && x < width && y >= 0 && y < height) {
                bitmap[static_cast<std::size_t>(y * width + x)] = DrawingSurface::Black;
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
    EXPECT_TRUE(surface.takeDamage().isEmpty());
}

TEST(DrawingSurface, LinesPaintTheStartPixelButNotTheEndPixel) {
    DrawingSurface surface(12, 7);
    surface.moveTo(0, 0);
    surface.lineTo(5, 2); // shallow: halves round away from the start
    surface.moveTo(11, 0);
    surface.lineTo(9, 6); // steep, leftwards
    surface.moveTo(0, 6);
    surface.lineTo(4, 6); // horizontal
    surface.moveTo(6, 6);
    surface.lineTo(6, 6); // zero length: nothing
    surface.moveTo(7, 3);
    surface.lineTo(5, 5); // diagonal, towards lower left
    EXPECT_EQ(picture(surface), "##.........#\n"
                                "..##.......#\n"
                                "....#.....#.\n"
                                ".......#..#.\n"
                                "......#...#.\n"
                                ".........#..\n"
                                "####........\n");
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
    surface.moveTo(Min, Min);
    surface.lineTo(Max, Max); // the main diagonal
    surface.moveTo(Max, Min);
    surface.lineTo(Min, Min); // wholly outside
    surface.moveTo(Min, Max);
    surface.lineTo(Max, Min);
    EXPECT_EQ(picture(surface), "#....\n"
                                "#####\n"
                                "..#..\n"
                                "...#.\n");
}

TEST(DrawingSurface, MatchesTheReferenceOnRandomLinesInAndAroundTheBitmap) {
    constexpr std::int32_t width = 37;
    constexpr std::int32_t height = 23;
    std::mt19937 random(12345);
    std::uniform_int_distribution<std::int32_t> coordinate(-60, 100);
    for (int round = 0; round < 200; ++round) {
        std::vector<Segment> segments;
        DrawingSurface surface(width, height);
        for (int n = 0; n < 8; ++n) {
            const Segment s{coordinate(random), coordinate(random), coordinate(random),
                            coordinate(random)};
            surface.moveTo(s.x0, s.y0);
            surface.lineTo(s.x1, s.y1);
            segments.push_back(s);
        }
        const auto expected = referencePixels(width, height, segments);
        ASSERT_EQ(std::vector<std::uint8_t>(surface.bits(), surface.bits() + width * height),
                  expected)
            << "round " << round;
    }
}

TEST(DrawingSurface, DamageCoversWhatWasPaintedAndIsTakenOnce) {
    DrawingSurface surface(20, 10);
    surface.moveTo(3, 8);
    surface.lineTo(10, 2); // paints x 3..9, y 3..8
    surface.moveTo(-5, 1);
    surface.lineTo(2, 1); // paints x 0..1 on row 1
    EXPECT_EQ(surface.takeDamage(), (PixelRect{0, 1, 10, 9}));
    EXPECT_TRUE(surface.takeDamage().isEmpty());
    surface.moveTo(-5, -5);
    surface.lineTo(-1, 30); // wholly outside: nothing painted, nothing damaged
    EXPECT_TRUE(surface.takeDamage().isEmpty());
}

} // namespace
