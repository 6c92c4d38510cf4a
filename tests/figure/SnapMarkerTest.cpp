#include "figure/SnapMarker.h"

#include "figure/PointPlacing.h"
#include "platform/Image.h"
#include "platform/Shape.h"
#include "support/DrawnLines.h"
#include "support/Image1Form.h"
#include "support/SamePixels.h"
#include "support/SimulatedMouse.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A form with a drawing area placed like Image1, a fresh figure, and the marker's press
// handler logging the buttons it gets.
class SnapMarkerFixture : public ::testing::Test, protected Image1Form {
protected:
    const Control* marker() const { return form.findComponent("Fang_Shape"); }

    // Pointer motion over the drawing area, in its own pixels.
    void movePointer(std::int32_t x, std::int32_t y) {
        trackSnapMarker(*state, form, image1, markerPress, x, y);
    }
    // Puts the marker on the vertex, which must be the first one near itself.
    void snapTo(TPointRec vertex) {
        movePointer(-100, -100);
        movePointer(vertex.X, vertex.Y);
        ASSERT_NE(marker(), nullptr);
    }
    void click(std::int32_t x, std::int32_t y) {
        placePoint(*state, canvas(), MouseButton::Left, x, y);
    }
    void pressMarker(MouseButton button) { pressSnapMarker(*state, canvas(), image1, button); }

    ::testing::AssertionResult drewExactly(const std::vector<Segment>& segments) {
        return ::drewExactly(canvas(), segments);
    }

    std::unique_ptr<FigureState> state = std::make_unique<FigureState>();
    SimulatedMouse mouse{form};
    std::vector<MouseButton> markerPresses;
    MouseDownHandler markerPress = [this](Control*, MouseButton button, ShiftState, std::int32_t,
                                          std::int32_t) { markerPresses.push_back(button); };
};

class SnapMarkerMotion : public SnapMarkerFixture {};
class SnapMarkerPress : public SnapMarkerFixture {};

TEST_F(SnapMarkerMotion, WithoutVerticesNoMarkerAppears) {
    movePointer(0, 0); // Points[0] still holds its zero start value
    movePointer(5, 5);
    EXPECT_EQ(marker(), nullptr);
    EXPECT_EQ(form.paintedControls().size(), 1u);
}

TEST_F(SnapMarkerMotion, FirstNearVertexGetsTheMarkerAndLaterOnesAreNotExamined) {
    click(300, 300);
    click(100, 100);
    click(105, 103);
    click(500, 500); // out of reach: examined, it would remove the marker again
    movePointer(104, 102);

    const Control* created = marker();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(state->SnapMarker(), created);
    EXPECT_EQ(created->boundsRect(), (PixelRect{90, 162, 110, 182})) << "client area, vertex 1";
    EXPECT_EQ(&created->owner(), &form);
    EXPECT_EQ(created->parent(), &form);
    EXPECT_NE(dynamic_cast<const Shape*>(created), nullptr);

    mouse.press(MouseButton::Right, 100, 172);
    EXPECT_EQ(markerPresses, (std::vector<MouseButton>{MouseButton::Right}));
}

TEST_F(SnapMarkerMotion, ReachIsTenPixelsEitherWayInXAndY) {
    click(200, 150);
    struct Case {
        std::int32_t dx, dy;
        bool near;
    };
    const Case cases[] = {
        {10, 10, true},  {-10, -10, true}, {10, -10, true}, {-10, 10, true},
        {0, 0, true},    {11, 0, false},   {-11, 0, false}, {0, 11, false},
        {0, -11, false}, {11, -11, false}, {10, 11, false}, {-11, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << ", dy " << c.dy);
        movePointer(200 + c.dx, 150 + c.dy); // no marker yet: created when near
        EXPECT_EQ(marker() != nullptr, c.near);
        movePointer(200, 150);
        ASSERT_NE(marker(), nullptr);
        EXPECT_EQ(marker()->boundsRect(), (PixelRect{190, 212, 210, 232}));
        movePointer(200 + c.dx, 150 + c.dy); // a marker exists: removed when not near
        EXPECT_EQ(marker() != nullptr, c.near);
        EXPECT_EQ(state->SnapMarker(), marker());
        movePointer(1000, 700);
        ASSERT_EQ(marker(), nullptr);
        EXPECT_EQ(form.paintedControls().size(), 1u);
    }
}

TEST_F(SnapMarkerMotion, OneMotionRemovesTheMarkerAndCreatesItAtALaterNearVertex) {
    image1.setOnMouseMove(
        [this](Control*, ShiftState, std::int32_t x, std::int32_t y) { movePointer(x, y); });
    click(100, 100);
    click(400, 400);
    click(111, 100);
    mouse.move(100, 172);
    ASSERT_NE(marker(), nullptr);
    ASSERT_EQ(marker()->boundsRect(), (PixelRect{90, 162, 110, 182}));

    // Just right of the marker: vertex 0 is still near and passed over, vertex 1 removes the
    // marker from inside the drawing area's own handler, vertex 2 gets a new one.
    mouse.move(110, 172);
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(marker()->boundsRect(), (PixelRect{101, 162, 121, 182}));
    EXPECT_EQ(state->SnapMarker(), marker());
    EXPECT_EQ(form.paintedControls().size(), 2u);
}

TEST_F(SnapMarkerMotion, WhileEveryVertexIsNearTheMarkerStaysWhereItIs) {
    click(100, 100);
    click(104, 104);
    movePointer(100, 100);
    movePointer(110, 110);
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(marker()->boundsRect(), (PixelRect{90, 162, 110, 182}));
}

TEST_F(SnapMarkerPress, LeftPressJoinsTheCurrentPointToAnUnjoinedVertex) {
    click(100, 100);
    click(300, 200);
    click(200, 400);
    snapTo({100, 100});
    canvas().moveTo(5, 5); // as a search leaves the pen at the walk's end

    pressMarker(MouseButton::Left);

    EXPECT_EQ(state->PointCount(), 4);
    EXPECT_EQ(state->Points()[3], (TPointRec{100, 100}));
    EXPECT_EQ(state->LineCount(), 3);
    EXPECT_EQ(state->Lines()[2], (TLineRec{200, 400, 100, 100}));
    EXPECT_EQ(state->currentPoint(), (TPointRec{100, 100}));
    EXPECT_EQ(canvas().penX(), 100);
    EXPECT_EQ(canvas().penY(), 100);
    EXPECT_TRUE(drewExactly({{100, 100, 300, 200}, {300, 200, 200, 400}, {5, 5, 100, 100}}));
    ASSERT_NE(marker(), nullptr) << "a press leaves the marker in place";
    EXPECT_EQ(marker()->boundsRect(), (PixelRect{90, 162, 110, 182}));
}

TEST_F(SnapMarkerPress, LeftPressOnAVertexJoinedEitherWayOnlyMovesThere) {
    click(100, 100);
    click(300, 200); // records the line A -> B; B is the current point
    const TPointRec moves[] = {{100, 100}, {300, 200}}; // B -> A against it, then A -> B along
    for (const TPointRec& m : moves) {
        snapTo(m);
        canvas().moveTo(5, 5);
        pressMarker(MouseButton::Left);
        EXPECT_EQ(state->currentPoint(), m);
        EXPECT_EQ(canvas().penX(), m.X);
        EXPECT_EQ(canvas().penY(), m.Y);
        EXPECT_EQ(state->PointCount(), 2);
        EXPECT_EQ(state->LineCount(), 1);
    }
    EXPECT_TRUE(drewExactly({{100, 100, 300, 200}}));
}

TEST_F(SnapMarkerPress, LeftPressOnTheCurrentPointRecordsAZeroLengthLineOnlyOnce) {
    click(100, 100);
    click(300, 200);
    snapTo({300, 200});
    pressMarker(MouseButton::Left);
    EXPECT_EQ(state->PointCount(), 3);
    EXPECT_EQ(state->Points()[2], (TPointRec{300, 200}));
    EXPECT_EQ(state->LineCount(), 2);
    EXPECT_EQ(state->Lines()[1], (TLineRec{300, 200, 300, 200}));

    pressMarker(MouseButton::Left); // the second press of a double click
    EXPECT_EQ(state->PointCount(), 3);
    EXPECT_EQ(state->LineCount(), 2);
    EXPECT_EQ(state->currentPoint(), (TPointRec{300, 200}));
    EXPECT_TRUE(drewExactly({{100, 100, 300, 200}}));
}

TEST_F(SnapMarkerPress, MarkerAtTheOriginMatchesTheOpenLinesUnsetEnd) {
    click(0, 0);
    click(50, 30);
    click(80, 10); // open line: (80, 10) to the never-set (0, 0)
    snapTo({0, 0});
    ASSERT_EQ(marker()->boundsRect(), (PixelRect{-10, 62, 10, 82}));

    pressMarker(MouseButton::Left);

    EXPECT_EQ(state->PointCount(), 3);
    EXPECT_EQ(state->LineCount(), 2);
    EXPECT_EQ(state->currentPoint(), (TPointRec{0, 0}));
    EXPECT_EQ(canvas().penX(), 0);
    EXPECT_EQ(canvas().penY(), 0);
    EXPECT_TRUE(drewExactly({{0, 0, 50, 30}, {50, 30, 80, 10}}));
}

TEST_F(SnapMarkerPress, RightPressRecordsTheVertexAgainAndStartsTheSearchThere) {
    click(100, 100);
    click(300, 200);
    snapTo({100, 100});
    canvas().moveTo(5, 5);

    pressMarker(MouseButton::Right);

    EXPECT_EQ(state->StartX(), 100);
    EXPECT_EQ(state->StartY(), 100);
    EXPECT_EQ(state->PointCount(), 3);
    // The search pulls towards Points[0 .. 2]; the start point is now one of them.
    EXPECT_EQ(state->Points()[2], (TPointRec{100, 100}));
    EXPECT_EQ(state->LineCount(), 1);
    EXPECT_EQ(state->currentPoint(), (TPointRec{100, 100}));
    EXPECT_EQ(canvas().penX(), 100);
    EXPECT_EQ(canvas().penY(), 100);
    EXPECT_TRUE(drewExactly({{100, 100, 300, 200}}));
}

TEST_F(SnapMarkerPress, MiddleAndOtherButtonsDoNothing) {
    click(100, 100);
    click(300, 200);
    snapTo({100, 100});
    for (MouseButton button : {MouseButton::Middle, MouseButton::Other}) {
        pressMarker(button);
    }
    EXPECT_EQ(state->PointCount(), 2);
    EXPECT_EQ(state->LineCount(), 1);
    EXPECT_EQ(state->currentPoint(), (TPointRec{300, 200}));
    EXPECT_EQ(state->StartX(), 0);
    EXPECT_EQ(canvas().penX(), 300);
    EXPECT_TRUE(drewExactly({{100, 100, 300, 200}}));
}

TEST_F(SnapMarkerPress, WithTheVertexTableFullOnlyAMoveAlongARecordedLineWorks) {
    // Vertices 25 pixels apart, so each is the only one near itself.
    const auto vertex = [](std::int32_t i) {
        return TPointRec{20 + 25 * (i % 50), 20 + 25 * (i / 50)};
    };
    for (std::int32_t i = 0; i < FigureState::PointCapacity; ++i) {
        click(vertex(i).X, vertex(i).Y);
    }
    ASSERT_TRUE(state->pointsFull());
    const TPointRec last = vertex(1000);
    const DrawingSurface before = canvas();

    snapTo(vertex(0)); // not joined to the current point
    for (MouseButton button : {MouseButton::Left, MouseButton::Right}) {
        pressMarker(button);
        EXPECT_EQ(state->PointCount(), FigureState::PointCapacity);
        EXPECT_EQ(state->LineCount(), 1000);
        EXPECT_EQ(state->currentPoint(), last);
        EXPECT_EQ(state->StartX(), 0);
        EXPECT_EQ(canvas().penX(), last.X);
        EXPECT_EQ(canvas().penY(), last.Y);
    }
    EXPECT_TRUE(samePixels(canvas(), before.pixels()));

    snapTo(vertex(999)); // joined to the current point by the last line
    pressMarker(MouseButton::Left);
    EXPECT_EQ(state->currentPoint(), vertex(999));
    EXPECT_EQ(canvas().penX(), vertex(999).X);
    EXPECT_EQ(state->LineCount(), 1000);
    EXPECT_TRUE(samePixels(canvas(), before.pixels()));
}

TEST_F(SnapMarkerPress, VertexIsReadBackFromTheMarkerAndWhereImage1IsNow) {
    click(100, 100);
    click(300, 200);
    snapTo({100, 100}); // marker at (90, 162) in the client area
    image1.setBounds(5, 80, Image1Width, Image1Height);

    pressMarker(MouseButton::Left);

    EXPECT_EQ(state->Points()[2], (TPointRec{95, 92}));
    EXPECT_EQ(state->Lines()[1], (TLineRec{300, 200, 95, 92}));
}

} // namespace
