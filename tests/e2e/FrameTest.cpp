#include "RealWindowTest.h"
#include "XWindows.h"

#include <QThread>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>

namespace {

using namespace std::chrono_literals;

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

using WindowManager = RealWindowTest::WindowManager;

std::string nameOf(WindowManager manager) {
    switch (manager) {
    case WindowManager::KWin:
        return "KWin";
    case WindowManager::Fluxbox:
        return "Fluxbox";
    default:
        return "Openbox";
    }
}

std::string managerName(const ::testing::TestParamInfo<WindowManager>& info) {
    return nameOf(info.param);
}

} // namespace

// Test names and messages show the window manager by name.
void PrintTo(RealWindowTest::WindowManager manager, std::ostream* out) {
    *out << nameOf(manager);
}

namespace {

// A window manager that tells the frame only after mapping gets the window corrected then:
// the window is looked at until its frame is as wanted, for a few seconds at most.
class WindowManagedTest : public RealWindowTest,
                          public ::testing::WithParamInterface<WindowManager> {
protected:
    explicit WindowManagedTest(QSize screen) : RealWindowTest(screen, GetParam()) {}

    // The frame on the screen, with windowGeometry and imageTopLeft as they are then; null
    // when the window manager told none.
    QRect frameOnceItIs(const std::function<bool(QRect)>& wanted) {
        QRect frame;
        const auto giveUp = std::chrono::steady_clock::now() + 5s;
        do {
            const QMargins extents = frameExtents(display, window.toULong());
            windowGeometry = clientOnScreen(display, window.toULong());
            frame = extents.isNull() ? QRect() : windowGeometry.marginsAdded(extents);
        } while (!wanted(frame) && std::chrono::steady_clock::now() < giveUp &&
                 (QThread::msleep(50), true));
        imageTopLeft = windowGeometry.topLeft() + QPoint(0, 72);
        return frame;
    }
};

class FramedWindow : public WindowManagedTest {
protected:
    FramedWindow() : WindowManagedTest({1920, 1200}) {}
};

INSTANTIATE_TEST_SUITE_P(, FramedWindow,
                         ::testing::Values(WindowManager::Openbox, WindowManager::KWin,
                                           WindowManager::Fluxbox),
                         managerName);

TEST_P(FramedWindow, TheFrameStandsAtItsDesignedPlaceAndSize) {
    const QRect designed(115, 160, 1467, 974);
    const QRect frame = frameOnceItIs([&](QRect f) { return f == designed; });
    ASSERT_FALSE(frame.isNull()) << "the window manager told no frame";
    EXPECT_EQ(frame, designed);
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

class SmallScreen : public WindowManagedTest {
protected:
    SmallScreen() : WindowManagedTest({1366, 768}) {}
};

INSTANTIATE_TEST_SUITE_P(, SmallScreen,
                         ::testing::Values(WindowManager::Openbox, WindowManager::KWin,
                                           WindowManager::Fluxbox),
                         managerName);

TEST_P(SmallScreen, TheWholeFrameIsOnTheScreenAndTheClientAreaScrollsToEveryControl) {
    const QRect wholeScreen(QPoint(0, 0), screenSize);
    const QRect frame = frameOnceItIs([&](QRect f) { return wholeScreen.contains(f); });
    EXPECT_TRUE(wholeScreen.contains(frame)) << "the frame sticks out";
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
