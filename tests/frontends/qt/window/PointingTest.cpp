/*
 * Checks what mouse presses on the drawing area record. Left clicks add vertices and draw lines,
 * and the canvas is compared with a reference DrawingSurface drawn through the same moveTo and
 * lineTo calls. A right click sets the start point, a double click gives the same vertex twice,
 * and presses on labels or bare window record nothing.
 */
#include "WindowTest.h"
#include "platform/PixelValues.h"
#include "support/SamePixels.h"

namespace {

using Pointing = WindowTest;

TEST_F(Pointing, LeftClicksOnTheDrawingAreaRecordVerticesAndDrawTheLines) {
    const TPointRec vertices[] = {{100, 100}, {700, 400}, {50, 800}};
    DrawingSurface expected(1409, 817);
    // The reference starts at the first vertex, so the first lineTo goes to the point it is
    // already on and the later ones draw the two real lines.
    expected.moveTo(vertices[0].X, vertices[0].Y);
    for (const TPointRec& v : vertices) {
        click(Qt::LeftButton, onImage(v.X, v.Y));
        expected.lineTo(v.X, v.Y);
    }
    ASSERT_EQ(figureState.PointCount(), 3);
    EXPECT_EQ(figureState.LineCount(), 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(figureState.Points()[static_cast<std::size_t>(i)], vertices[i]);
    }
    const DrawingSurface& canvas = *form.Image1->surface();
    EXPECT_TRUE(samePixels(canvas, expected.pixels()));
    EXPECT_EQ(canvas.pixel(50, 800), WhitePixel); // a line leaves its end pixel out
}

TEST_F(Pointing, ARightClickSetsTheStartPoint) {
    // (1408, 0) is the last column and top row of the 1409-wide surface, so the edge still counts
    // as inside.
    click(Qt::RightButton, onImage(1408, 0));
    EXPECT_EQ(figureState.StartX(), 1408);
    EXPECT_EQ(figureState.StartY(), 0);
    EXPECT_EQ(figureState.PointCount(), 0);
}

TEST_F(Pointing, ADoubleClickRecordsTheVertexTwice) {
    // The two presses of a double click each record the vertex, so two equal points and one line
    // between them are stored.
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, onImage(30, 40));
    ASSERT_EQ(figureState.PointCount(), 2);
    EXPECT_EQ(figureState.Points()[0], (TPointRec{30, 40}));
    EXPECT_EQ(figureState.Points()[1], (TPointRec{30, 40}));
    EXPECT_EQ(figureState.LineCount(), 1);
}

TEST_F(Pointing, PressesBesideTheDrawingAreaRecordNothing) {
    const QPoint beside[] = {
        {20, 900},   // Label5
        {1430, 300}, // the bare window right of the drawing area
        {20, 12},    // Label2
    };
    for (const QPoint& at : beside) {
        click(Qt::LeftButton, at);
        click(Qt::RightButton, at);
    }
    EXPECT_EQ(figureState.PointCount(), 0);
}

} // namespace
