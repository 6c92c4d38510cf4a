/*
 * Checks placePoint(), which turns a mouse press on the drawing surface into figure state and
 * drawn lines. A left press records a vertex and, once a current point exists, closes the open
 * line to it and draws from the surface's pen. A right press only sets the start point and the
 * current point. Other buttons and a full vertex table leave everything as it was. The fixture
 * owns one fresh FigureState and a 60 by 40 surface, and compares the drawn pixels with an exact
 * set of segments.
 */
#include "figure/PointPlacing.h"

#include "platform/PixelValues.h"
#include "support/DrawnLines.h"
#include "support/SamePixels.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A fresh figure and a small drawing surface, and a way to tell whether exactly some
// lines were drawn on it.
class PointPlacing : public ::testing::Test {
protected:
    // Small enough to keep the pixel comparisons quick; the full-table test wraps its coordinates
    // by these sizes to stay on the surface.
    static constexpr std::int32_t Width = 60;
    static constexpr std::int32_t Height = 40;

    void press(MouseButton button, std::int32_t x, std::int32_t y) {
        placePoint(*state, surface, button, x, y);
    }

    ::testing::AssertionResult drewExactly(const std::vector<Segment>& segments) {
        return ::drewExactly(surface, segments);
    }

    std::unique_ptr<FigureState> state = std::make_unique<FigureState>();
    DrawingSurface surface{Width, Height};
};

TEST_F(PointPlacing, ThreeLeftPressesRecordAFigureOfTwoLines) {
    press(MouseButton::Left, 5, 5);
    press(MouseButton::Left, 50, 10);
    press(MouseButton::Left, 20, 35);

    EXPECT_EQ(state->PointCount(), 3);
    EXPECT_EQ(state->LineCount(), 2);
    EXPECT_EQ(state->Points()[0], (TPointRec{5, 5}));
    EXPECT_EQ(state->Points()[1], (TPointRec{50, 10}));
    EXPECT_EQ(state->Points()[2], (TPointRec{20, 35}));
    EXPECT_EQ(state->Lines()[0], (TLineRec{5, 5, 50, 10}));
    EXPECT_EQ(state->Lines()[1], (TLineRec{50, 10, 20, 35}));
    EXPECT_EQ(state->Lines()[2], (TLineRec{20, 35, 0, 0}));
    EXPECT_EQ(state->currentPoint(), (TPointRec{20, 35}));
    EXPECT_TRUE(drewExactly({{5, 5, 50, 10}, {50, 10, 20, 35}}));
    // The line to (20, 35) ends at the last vertex, yet the test expects that pixel to stay white.
    EXPECT_EQ(surface.pixel(20, 35), WhitePixel) << "the last vertex stays unpainted";
}

// A right press draws and records nothing; the next left press opens its line from the start
// point.
TEST_F(PointPlacing, RightPressSetsTheStartWhichTheNextLineStartsFrom) {
    press(MouseButton::Left, 10, 10);
    press(MouseButton::Right, 40, 30);
    EXPECT_EQ(state->StartX(), 40);
    EXPECT_EQ(state->StartY(), 30);
    EXPECT_EQ(state->PointCount(), 1);
    EXPECT_EQ(state->LineCount(), 0);
    EXPECT_TRUE(drewExactly({}));

    press(MouseButton::Left, 55, 5);
    EXPECT_EQ(state->Lines()[0], (TLineRec{40, 30, 55, 5}));
    EXPECT_EQ(state->PointCount(), 2);
    EXPECT_TRUE(drewExactly({{40, 30, 55, 5}}));
}

// The first vertex records no line even after a right press set the current point, and the start
// point keeps the negative value.
TEST_F(PointPlacing, RightPressBeforeAnyVertexLeavesTheFirstVertexUnjoined) {
    press(MouseButton::Right, -7, 12);
    EXPECT_EQ(state->currentPoint(), (TPointRec{-7, 12}));
    press(MouseButton::Left, 30, 20);
    EXPECT_EQ(state->PointCount(), 1);
    EXPECT_EQ(state->LineCount(), 0);
    EXPECT_EQ(state->Points()[0], (TPointRec{30, 20}));
    EXPECT_EQ(state->currentPoint(), (TPointRec{30, 20}));
    EXPECT_EQ(state->StartX(), -7);
    EXPECT_TRUE(drewExactly({}));
}

TEST_F(PointPlacing, DoubleClickRecordsAZeroLengthLineAndDrawsNothingForIt) {
    press(MouseButton::Left, 3, 3);
    press(MouseButton::Left, 30, 8);
    press(MouseButton::Left, 30, 8);
    EXPECT_EQ(state->PointCount(), 3);
    EXPECT_EQ(state->LineCount(), 2);
    EXPECT_EQ(state->Lines()[1], (TLineRec{30, 8, 30, 8}));
    EXPECT_TRUE(drewExactly({{3, 3, 30, 8}}));
}

// The recorded line begins at the current point (10, 10), while the drawn one begins wherever the
// pen was left, here (0, 39).
TEST_F(PointPlacing, LinesAreDrawnFromThePenWhileRecordedFromTheCurrentPoint) {
    press(MouseButton::Left, 10, 10);
    surface.moveTo(0, 39); // as a search leaves the pen at the walk's end
    press(MouseButton::Left, 50, 20);
    EXPECT_EQ(state->Lines()[0], (TLineRec{10, 10, 50, 20}));
    EXPECT_TRUE(drewExactly({{0, 39, 50, 20}}));
}

// The start point stays at zero and the pen stays at the vertex, so neither button moved or
// recorded anything.
TEST_F(PointPlacing, MiddleAndOtherButtonsDoNothing) {
    press(MouseButton::Left, 10, 10);
    for (MouseButton button : {MouseButton::Middle, MouseButton::Other}) {
        press(button, 40, 20);
    }
    EXPECT_EQ(state->PointCount(), 1);
    EXPECT_EQ(state->currentPoint(), (TPointRec{10, 10}));
    EXPECT_EQ(state->StartX(), 0);
    EXPECT_EQ(surface.penX(), 10);
}

TEST_F(PointPlacing, LeftPressWithTheVertexTableFullChangesNothing) {
    for (std::int32_t i = 0; i < FigureState::PointCapacity; ++i) {
        // Coordinates taken modulo Width and Height keep all PointCapacity presses on the surface.
        press(MouseButton::Left, i % Width, i % Height);
    }
    ASSERT_TRUE(state->pointsFull());
    const std::int32_t lines = state->LineCount();
    const TPointRec current = state->currentPoint();
    surface.moveTo(1, 1);
    // A copy taken after moving the pen, so that any pixel painted by the next press shows up as a
    // difference.
    const DrawingSurface before = surface;

    press(MouseButton::Left, 59, 39);

    EXPECT_EQ(state->PointCount(), FigureState::PointCapacity);
    EXPECT_EQ(state->LineCount(), lines);
    EXPECT_EQ(state->currentPoint(), current);
    EXPECT_EQ(surface.penX(), 1);
    EXPECT_TRUE(samePixels(surface, before.pixels()));
    // Even with the table full, a right press still changes the start point.
    press(MouseButton::Right, 4, 4); // the start point can still be set
    EXPECT_EQ(state->StartX(), 4);
}

} // namespace
