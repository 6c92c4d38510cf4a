#include "RealWindowTest.h"
#include "XWindows.h"

namespace {

// The pixel is a dark one of text or of a drawn line.
bool dark(QRgb pixel) {
    return qGray(pixel) < 128;
}

// The drawing area and a black line on it, drawn with two left clicks.
struct ClickedLine {
    QPoint from;
    QPoint to;

    QImage expected() const {
        DrawingSurface surface(1409, 817);
        surface.moveTo(from.x(), from.y());
        surface.lineTo(to.x(), to.y());
        return shownAs(surface);
    }
    // The pixels round the line.
    QRect region() const { return QRect(from, to).normalized().adjusted(-3, -3, 3, 3); }
};

class FramedWindow : public RealWindowTest {
protected:
    FramedWindow() : RealWindowTest({1920, 1200}, WindowManager::Openbox) {}
};

TEST_F(FramedWindow, TheFrameStandsAtItsDesignedPlaceAndSize) {
    const QMargins frame = frameExtents(display, window.toULong());
    ASSERT_FALSE(frame.isNull()) << "openbox told no frame";
    EXPECT_EQ(windowGeometry.marginsAdded(frame), QRect(115, 160, 1467, 974));
    EXPECT_GE(windowGeometry.width(), 1409);
    EXPECT_GE(windowGeometry.height(), 909);
    // Docks match the window to the desktop entry's StartupWMClass by this.
    EXPECT_EQ(windowClass(display, window.toULong()), "grabsuche");

    const ClickedLine line{{200, 150}, {900, 500}};
    clickOnImage(line.from, 1);
    clickOnImage(line.to, 1);
    const QImage area = drawingAreaShowing(line.expected(), line.region());
    EXPECT_EQ(pixelsDiffering(area, line.expected(), line.region()), 0);
}

class SmallScreen : public RealWindowTest {
protected:
    SmallScreen() : RealWindowTest({1366, 768}, WindowManager::Openbox) {}
};

TEST_F(SmallScreen, TheWholeFrameIsOnTheScreenAndTheClientAreaScrollsToEveryControl) {
    const QRect frame = windowGeometry.marginsAdded(frameExtents(display, window.toULong()));
    EXPECT_TRUE(QRect(QPoint(0, 0), screenSize).contains(frame)) << "the frame sticks out";
    ASSERT_LT(windowGeometry.height(), 909) << "nothing to scroll";

    // The wheel, down and right, over the drawing area; more than enough turns to reach
    // the ends.
    const QPoint middle = windowGeometry.center();
    xdotool({"mousemove", "--sync", QString::number(middle.x()), QString::number(middle.y()),
             "click", "--repeat", "20", "5", "click", "--repeat", "20", "7"});
    ASSERT_TRUE(programAnswers());

    // The drawing area's right and bottom edges, found from the middle of the window.
    QImage screen;
    int right = middle.x();
    int bottom = middle.y();
    for (int attempt = 0; attempt < 50 && right <= middle.x() + 60; ++attempt) {
        screen = screenshot();
        ASSERT_FALSE(screen.isNull());
        for (right = middle.x(); screen.pixel(right, middle.y()) == qRgb(255, 255, 255);) {
            ++right;
        }
        for (bottom = middle.y(); screen.pixel(middle.x(), bottom) == qRgb(255, 255, 255);) {
            ++bottom;
        }
    }
    imageTopLeft = QPoint(right - ImageWidth, bottom - ImageHeight);
    // Scrolled to the right end: the drawing area, the widest control, ends where the client
    // area shows its vertical scroll bar.
    EXPECT_GT(right, windowGeometry.right() - 30);
    EXPECT_LE(right, windowGeometry.right());

    // Label5 stands 7 pixels below the drawing area and is 13 high; its text shows in full
    // height, across the client area, above the horizontal scroll bar.
    const int labelTop = bottom + 7;
    ASSERT_LE(labelTop + 13, windowGeometry.bottom());
    int columnsWithText = 0;
    for (int column = windowGeometry.left(); column < right; ++column) {
        bool text = false;
        for (int row = labelTop; row < labelTop + 13; ++row) {
            text = text || dark(screen.pixel(column, row));
        }
        columnsWithText += text ? 1 : 0;
    }
    EXPECT_GT(columnsWithText, 400) << "Label5 does not show below the drawing area";
    for (int column = windowGeometry.left(); column < right; ++column) {
        EXPECT_FALSE(dark(screen.pixel(column, labelTop - 2))) << "above Label5, x " << column;
        EXPECT_FALSE(dark(screen.pixel(column, labelTop + 14))) << "below Label5, x " << column;
    }

    // Left presses land on the drawing-area pixels under the pointer.
    const ClickedLine line{{700, 300}, {1300, 780}};
    clickOnImage(line.from, 1);
    clickOnImage(line.to, 1);
    const QImage area = drawingAreaShowing(line.expected(), line.region());
    EXPECT_EQ(pixelsDiffering(area, line.expected(), line.region()), 0);
    EXPECT_EQ(area.pixel(line.from), qRgb(0, 0, 0));     // the first end is drawn
    EXPECT_EQ(area.pixel(line.to), qRgb(255, 255, 255)); // the last is not
}

} // namespace
