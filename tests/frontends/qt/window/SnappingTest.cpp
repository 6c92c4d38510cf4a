#include "WindowTest.h"
#include "platform/PixelValues.h"

#include <QLineEdit>
#include <QPushButton>
#include <cstddef>
#include <utility>

namespace {

// Two vertices far apart, A and then B, joined by a line; B is the current point. Over the
// drawing area any motion near A while the marker is on A removes it again, since the walk
// goes on to B, which is out of reach.
class Snapping : public WindowTest {
protected:
    static constexpr TPointRec A{250, 260};
    static constexpr TPointRec B{650, 260};

    Snapping() {
        click(Qt::LeftButton, onImage(A.X, A.Y));
        click(Qt::LeftButton, onImage(B.X, B.Y));
    }

    const Control* marker() { return form.findComponent("Fang_Shape"); }

    // A point at an offset from a vertex, in the window.
    QPoint beside(TPointRec vertex, int dx, int dy) const {
        return onImage(vertex.X + dx, vertex.Y + dy);
    }

    void moveTo(QPoint at) { QTest::mouseMove(handle(), at); }
    void press(Qt::MouseButton button, QPoint at) { QTest::mousePress(handle(), button, {}, at); }
    void release(Qt::MouseButton button, QPoint at) {
        QTest::mouseRelease(handle(), button, {}, at);
    }

    static TPointRec lastVertex() {
        return figureState.Points()[static_cast<std::size_t>(figureState.PointCount() - 1)];
    }
    static TPointRec startPoint() { return {figureState.StartX(), figureState.StartY()}; }

    // A pixel of what shown() returned: BlackPixel, WhitePixel or grey.
    static int shade(const QImage& image, int x, int y) { return image.constScanLine(y)[x]; }
};

TEST_F(Snapping, MotionOverTheMarkerReachesNoHandler) {
    moveTo(beside(A, 3, 3));
    const Control* shownMarker = marker();
    ASSERT_NE(shownMarker, nullptr);
    EXPECT_EQ(shownMarker->boundsRect(), (PixelRect{240, 322, 260, 342}));
    const std::pair<int, int> overTheMarker[] = {{-10, -10}, {9, 9}, {-10, 9}, {9, -10}, {0, 0}};
    for (const auto& [dx, dy] : overTheMarker) {
        moveTo(beside(A, dx, dy));
        EXPECT_EQ(marker(), shownMarker) << dx << "," << dy;
    }
    moveTo(beside(A, 10, 10)); // beside the marker and still near A: the drawing area's
    EXPECT_EQ(marker(), nullptr);
}

TEST_F(Snapping, PressesOverTheMarkerGoToShape1MouseDown) {
    moveTo(beside(A, 3, 3));
    ASSERT_NE(marker(), nullptr);
    click(Qt::LeftButton, beside(A, 3, 3)); // A and B are joined: the current point moves to A
    EXPECT_EQ(figureState.PointCount(), 2);
    EXPECT_EQ(figureState.currentPoint(), A);
    click(Qt::RightButton, beside(A, -8, 7));
    EXPECT_EQ(figureState.PointCount(), 3);
    EXPECT_EQ(lastVertex(), A);
    EXPECT_EQ(startPoint(), A);
    EXPECT_NE(marker(), nullptr);
}

TEST_F(Snapping, WhileALeftPressOnTheDrawingAreaIsHeldItGetsMotionAndPressesOverTheMarker) {
    const QPoint far = onImage(1000, 600);
    press(Qt::LeftButton, far); // records a vertex there
    moveTo(beside(A, 3, 3));
    ASSERT_NE(marker(), nullptr);
    press(Qt::RightButton, beside(A, 3, 3));
    release(Qt::RightButton, beside(A, 3, 3));
    EXPECT_EQ(startPoint(), (TPointRec{A.X + 3, A.Y + 3}));
    EXPECT_EQ(figureState.PointCount(), 3);
    moveTo(beside(A, -5, 2)); // over the marker, to the drawing area: B removes the marker
    EXPECT_EQ(marker(), nullptr);
    release(Qt::LeftButton, beside(A, -5, 2));
}

TEST_F(Snapping, WhileALeftPressOnTheMarkerIsHeldItGetsEveryPressAndMotionGoesNowhere) {
    moveTo(beside(A, 3, 3));
    press(Qt::LeftButton, beside(A, 3, 3));
    ASSERT_EQ(figureState.currentPoint(), A);
    const std::pair<const char*, QPoint> anywhere[] = {
        {"far on the drawing area", onImage(1000, 600)},
        {"Label5", {20, 900}},
        {"Button3", centreOf(button3)},
        {"left of and above the window", {-40, -30}},
        {"right of and below the window", {1600, 1100}},
    };
    for (const auto& [over, at] : anywhere) {
        SCOPED_TRACE(over);
        moveTo(at);
        EXPECT_NE(marker(), nullptr);
        const std::int32_t before = figureState.PointCount();
        press(Qt::RightButton, at);
        release(Qt::RightButton, at);
        EXPECT_EQ(figureState.PointCount(), before + 1);
        EXPECT_EQ(lastVertex(), A);
        EXPECT_EQ(startPoint(), A);
    }
    release(Qt::LeftButton, {1600, 1100});
}

TEST_F(Snapping, TheMarkerLiesAboveImage1AndLabel5AndBelowEdit1) {
    const TPointRec underEdit1{200, 3};   // its marker covers client rows 65 to 84
    const TPointRec overLabel5{500, 816}; // its marker covers client rows 878 to 897
    click(Qt::LeftButton, onImage(underEdit1.X, underEdit1.Y));
    click(Qt::LeftButton, onImage(overLabel5.X, overLabel5.Y));

    moveTo(beside(underEdit1, 0, 0));
    ASSERT_NE(marker(), nullptr);
    const QImage nearEdit1 = shown({190, 65, 20, 20});
    EXPECT_NE(shade(nearEdit1, 0, 1), BlackPixel) << "the outline under Edit1 is hidden";
    EXPECT_EQ(shade(nearEdit1, 0, 5), BlackPixel) << "the outline below Edit1 shows";
    click(Qt::LeftButton, {200, 66}); // Edit1's bottom rows, over the marker's top
    EXPECT_EQ(QApplication::focusWidget(), &edit1);
    EXPECT_EQ(figureState.PointCount(), 4);

    const struct {
        const char* over;
        QPoint hover, press;
        TPointRec vertex;
    } toTheMarker[] = {
        {"the bare window above Image1", beside(underEdit1, 0, 0), {200, 70}, underEdit1},
        {"Image1", beside(underEdit1, 0, 0), {200, 80}, underEdit1},
        {"Label5", beside(overLabel5, 0, 0), {500, 897}, overLabel5},
    };
    for (const auto& c : toTheMarker) {
        SCOPED_TRACE(c.over);
        moveTo(c.hover);
        const std::int32_t before = figureState.PointCount();
        click(Qt::RightButton, c.press);
        EXPECT_EQ(figureState.PointCount(), before + 1);
        EXPECT_EQ(lastVertex(), c.vertex);
        EXPECT_EQ(startPoint(), c.vertex);
    }
    const QImage onLabel5 = shown({490, 878, 20, 20});
    EXPECT_EQ(shade(onLabel5, 5, 18), WhitePixel) << "its inside covers Label5";
    EXPECT_EQ(shade(onLabel5, 5, 19), BlackPixel) << "its outline covers Label5";
}

TEST_F(Snapping, MovingOutOfReachRemovesTheMarkerFromInsideImage1MouseMove) {
    moveTo(beside(A, 0, 0));
    ASSERT_NE(marker(), nullptr);
    const QImage square = shown({A.X - 10, A.Y - 10 + form.Image1->Top(), 20, 20});
    int unlikeTheMarker = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool outline = x == 0 || y == 0 || x == 19 || y == 19;
            const int wanted = outline ? BlackPixel : WhitePixel;
            unlikeTheMarker += shade(square, x, y) != wanted ? 1 : 0;
        }
    }
    EXPECT_EQ(unlikeTheMarker, 0) << "a black outline round a white inside hiding the line";

    moveTo(beside(A, 11, 0));
    EXPECT_EQ(marker(), nullptr);
    EXPECT_EQ(figureState.SnapMarker(), nullptr);
    EXPECT_EQ(form.paintedControls().size(), 5u);
    EXPECT_EQ(pixelsShownUnlikeTheSurface(), 0) << "the line shows again";
}

} // namespace
