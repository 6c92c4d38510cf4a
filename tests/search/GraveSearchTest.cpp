/*
 * Checks that searchGrave with step count zero draws a single line on a real surface. The line
 * runs from the start point to half-way between the first jump's point and one of the three
 * vertices, and the pen is left at its end. Which vertex is taken is not fixed here, so the
 * surface is compared with the expected drawing for each vertex in turn.
 */
#include "search/GraveSearch.h"

#include "search/HalfWay.h"
#include "support/SamePixels.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr std::int32_t Width = 300;
constexpr std::int32_t Height = 200;

std::unique_ptr<FigureState> triangle(std::int32_t stepCount) {
    auto state = std::make_unique<FigureState>();
    state->recordVertex({20, 180});
    state->recordVertex({280, 180});
    state->recordVertex({150, 15});
    state->closeOpenLine({280, 180});
    state->setStartPoint({100, 100});
    state->setStepCount(stepCount);
    return state;
}

TEST(GraveSearch, DrawsOneJumpOnTheSurfaceForStepCountZero) {
    const auto state = triangle(0);
    DrawingSurface surface(Width, Height);
    searchGrave(*state, surface);

    // The first jump, from the start (100, 100) towards vertex 0 at (20, 180), is not drawn.
    const std::int32_t x = HalfWay(100, 20);
    const std::int32_t y = HalfWay(100, 180);
    bool matched = false;
    for (int k = 0; k < 3; ++k) {
        const TPointRec vertex = state->Points()[static_cast<std::size_t>(k)];
        DrawingSurface expected(Width, Height);
        expected.moveTo(100, 100);
        expected.lineTo(HalfWay(x, vertex.X), HalfWay(y, vertex.Y));
        // One vertex whose drawing gives the same pixels and the same pen position is enough.
        matched =
            matched || (samePixels(surface, expected.pixels()) &&
                        surface.penX() == expected.penX() && surface.penY() == expected.penY());
    }
    EXPECT_TRUE(matched);
}

} // namespace
