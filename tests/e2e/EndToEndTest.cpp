#include "RealWindowTest.h"

#include <QPainter>

namespace {

using EndToEnd = RealWindowTest;

TEST_F(EndToEnd, ThreeLeftClicksOnTheDrawingAreaShowTwoLinesOnTheScreen) {
    EXPECT_EQ(windowGeometry, QRect(115, 160, 1467, 974)); // Xvfb draws no frame

    const QPoint vertices[] = {{200, 150}, {900, 500}, {300, 700}};
    DrawingSurface expected(ImageWidth, ImageHeight);
    expected.moveTo(vertices[0].x(), vertices[0].y());
    for (const QPoint& v : vertices) {
        clickOnImage(v, 1);
        expected.lineTo(v.x(), v.y());
    }
    moveOnImage({1300, 100}); // far from every vertex

    const QImage area = drawingAreaShowing(shownAs(expected));
    EXPECT_EQ(pixelsDiffering(area, shownAs(expected), area.rect()), 0)
        << "pixels of the drawing area unlike the two lines on white";
    EXPECT_EQ(area.pixel(550, 325), qRgb(0, 0, 0));       // half-way along the first line
    EXPECT_EQ(area.pixel(600, 600), qRgb(0, 0, 0));       // half-way along the second
    EXPECT_EQ(area.pixel(300, 700), qRgb(255, 255, 255)); // the last vertex stays white
    EXPECT_EQ(area.pixel(301, 700), qRgb(0, 0, 0));       // the pixel before it is drawn
}

TEST_F(EndToEnd, TheSnapMarkerShowsOnAVertexNearThePointerAndGoesAtDx11) {
    // A short line straight down from a, hidden under a's marker, to b just below it. With
    // both vertices in one column only the reach of 10 decides when the marker goes.
    const QPoint a(400, 300);
    const QPoint b(400, 310);
    clickOnImage(a, 1);
    clickOnImage(b, 1);
    DrawingSurface line(ImageWidth, ImageHeight);
    line.moveTo(a.x(), a.y());
    line.lineTo(b.x(), b.y());
    const QImage lineOnly = shownAs(line);

    // A black outline on its outermost pixels round a white inside that hides the line:
    // drawing-area pixels a - 10 to a + 9 either way.
    QImage withMarker = lineOnly;
    {
        QPainter painter(&withMarker);
        const QRect square(a - QPoint(10, 10), QSize(20, 20));
        painter.fillRect(square, Qt::black);
        painter.fillRect(square.adjusted(1, 1, -1, -1), Qt::white);
    }
    moveOnImage(a + QPoint(4, -3));
    QImage area = drawingAreaShowing(withMarker);
    EXPECT_EQ(pixelsDiffering(area, withMarker, area.rect()), 0) << "with the marker on a";

    moveOnImage(a + QPoint(11, 0));
    area = drawingAreaShowing(lineOnly);
    EXPECT_EQ(pixelsDiffering(area, lineOnly, area.rect()), 0) << "the line shows again";
}

} // namespace
