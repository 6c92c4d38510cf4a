/*
 * Checks FigureState on its own: that a new state starts with zero counts, zero start and current
 * point, no marker and zeroed tables, that closing a line writes both its end and the next line's
 * start, that reset() clears only the counts, and that the point table reports full after
 * PointCapacity vertices. Each test creates the state on the heap with make_unique.
 */
#include "figure/FigureState.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(FigureState, StartsZeroFilled) {
    const auto state = std::make_unique<FigureState>();
    EXPECT_EQ(state->PointCount(), 0);
    EXPECT_EQ(state->LineCount(), 0);
    EXPECT_EQ(state->StepCount(), 0);
    EXPECT_EQ(state->StartX(), 0);
    EXPECT_EQ(state->StartY(), 0);
    EXPECT_EQ(state->SnapMarker(), nullptr);
    EXPECT_EQ(state->currentPoint(), (TPointRec{0, 0}));
    for (const TPointRec& p : state->Points()) {
        ASSERT_EQ(p, (TPointRec{}));
    }
    for (const TLineRec& l : state->Lines()) {
        ASSERT_EQ(l, (TLineRec{}));
    }
}

TEST(FigureState, ClosingALineMakesItsEndTheNextCurrentPoint) {
    const auto state = std::make_unique<FigureState>();
    state->moveCurrentPoint({3, 4});
    state->closeOpenLine({7, 8});
    EXPECT_EQ(state->LineCount(), 1);
    EXPECT_EQ(state->Lines()[0], (TLineRec{3, 4, 7, 8}));
    EXPECT_EQ(state->Lines()[1], (TLineRec{7, 8, 0, 0}));
    EXPECT_EQ(state->currentPoint(), (TPointRec{7, 8}));
}

// The start point and the table entries stay after reset(); only the point, line and step counts
// go back to zero.
TEST(FigureState, ResetClearsTheCountsOnlyAndTheTableKeepsItsEntries) {
    const auto state = std::make_unique<FigureState>();
    state->recordVertex({5, 6});
    state->closeOpenLine({5, 6});
    state->setStartPoint({-1, 2});
    state->setStepCount(42);
    state->reset();
    EXPECT_EQ(state->PointCount(), 0);
    EXPECT_EQ(state->LineCount(), 0);
    EXPECT_EQ(state->StepCount(), 0);
    EXPECT_EQ(state->StartX(), -1);
    EXPECT_EQ(state->StartY(), 2);
    EXPECT_EQ(state->Points()[0], (TPointRec{5, 6}));
}

TEST(FigureState, IsFullAfterItsLastVertex) {
    const auto state = std::make_unique<FigureState>();
    for (std::int32_t i = 0; i < FigureState::PointCapacity; ++i) {
        ASSERT_FALSE(state->pointsFull());
        state->recordVertex({i, i});
    }
    EXPECT_TRUE(state->pointsFull());
    // Reading index 1000 as the last vertex {1000, 1000} means the test needs PointCapacity to be
    // at least 1001.
    EXPECT_EQ(state->Points()[1000], (TPointRec{1000, 1000}));
}

} // namespace
