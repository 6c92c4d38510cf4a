/*
 * Checks how mouse presses are routed while another button is already held. Left clicks on the Qt
 * widgets still work and take the focus while the right or middle button is held on the drawing
 * area. A left press on the drawing area keeps receiving later presses wherever they land. While a
 * widget holds the mouse, presses over the drawing area go to that widget. The fixture's press and
 * release helpers move the pointer first, so each event arrives with the cursor already at its
 * point.
 */
#include "WindowTest.h"
#include "frontends/qt/NativeWidgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Presses made while another mouse button is held down.
class HeldButtons : public WindowTest {
protected:
    void press(Qt::MouseButton button, QPoint at) {
        QTest::mouseMove(handle(), at);
        QTest::mousePress(handle(), button, {}, at);
    }
    void release(Qt::MouseButton button, QPoint at) {
        QTest::mouseMove(handle(), at);
        QTest::mouseRelease(handle(), button, {}, at);
    }

    // ScrollBar1's right arrow, in the window.
    QPoint rightArrow() const {
        const QRect bar = scrollBar1.geometry();
        // This point is three pixels in from the bar's right end on its middle row, which falls on
        // the right arrow.
        return {bar.right() - 3, bar.center().y()};
    }

    const QPoint onDrawingArea = onImage(700, 400);
};

TEST_F(HeldButtons, ALeftClickOnAWindowedControlWorksItAndGivesItTheFocus) {
    QSignalSpy clicks(&button3, &QPushButton::clicked);
    // The same three sequences run once with the right button held and once with the middle button
    // held.
    for (const Qt::MouseButton held : {Qt::RightButton, Qt::MiddleButton}) {
        clicks.clear();
        edit1.setFocus();
        press(held, onDrawingArea);
        press(Qt::LeftButton, centreOf(button3));
        release(Qt::LeftButton, centreOf(button3));
        release(held, centreOf(button3));
        EXPECT_EQ(clicks.count(), 1) << held;
        EXPECT_EQ(QApplication::focusWidget(), &button3) << held;

        // Clicking the arrow steps the position by one, and Edit1 shows the position plus one, so
        // the text ends up at position + 2.
        const int position = scrollBar1.value();
        press(held, onDrawingArea);
        press(Qt::LeftButton, rightArrow());
        release(Qt::LeftButton, rightArrow());
        release(held, onDrawingArea);
        EXPECT_EQ(scrollBar1.value(), position + 1) << held;
        EXPECT_EQ(edit1.text(), QString::number(position + 2)) << held;
        EXPECT_EQ(QApplication::focusWidget(), &scrollBar1) << held;

        press(held, onDrawingArea);
        press(Qt::LeftButton, centreOf(edit1));
        release(Qt::LeftButton, centreOf(edit1));
        release(held, onDrawingArea);
        EXPECT_EQ(QApplication::focusWidget(), &edit1) << held;
    }
    // The held right and middle presses on the drawing area recorded no vertex, and every left
    // press landed on a widget.
    EXPECT_EQ(figureState.PointCount(), 0);
}

// In both cases the left press on the drawing area records a vertex. This happens whether the
// right button went down on the image or on Button3.
TEST_F(HeldButtons, ALeftPressOnTheDrawingAreaHoldsTheMouseWhereverTheOtherButtonWasPressed) {
    QSignalSpy clicks(&button3, &QPushButton::clicked);
    const QPoint button = centreOf(button3);
    const struct {
        QPoint rightPressedAt;
        QPoint leftPressedAt;
    } cases[] = {
        {onImage(10, 10), onImage(300, 400)},
        {button, onImage(600, 400)},
    };
    for (const auto& c : cases) {
        const int vertices = figureState.PointCount();
        press(Qt::RightButton, c.rightPressedAt);
        press(Qt::LeftButton, c.leftPressedAt);
        EXPECT_EQ(figureState.PointCount(), vertices + 1);
        release(Qt::RightButton, button);
        press(Qt::RightButton, button); // reaches the drawing area: a start point off it
        // The start point is Button3's window position shifted into Image1's coordinates, so it
        // lies outside the drawing area.
        EXPECT_EQ(figureState.StartX(), button.x() - form.Image1->Left());
        EXPECT_EQ(figureState.StartY(), button.y() - form.Image1->Top());
        release(Qt::RightButton, button);
        release(Qt::LeftButton, button);
    }
    // Because the drawing area held the mouse, none of the presses or releases over Button3
    // reached it.
    EXPECT_EQ(clicks.count(), 0);
}

// The first right click sets the start point to (20, 30). The left press on Button3 then holds the
// mouse, so the following right and middle presses on the drawing area go to the button. The left
// release finally gives one click.
TEST_F(HeldButtons, WhileAWindowedControlHoldsTheMouseOtherPressesGoToIt) {
    QSignalSpy clicks(&button3, &QPushButton::clicked);
    click(Qt::RightButton, onImage(20, 30));
    press(Qt::LeftButton, centreOf(button3));
    press(Qt::RightButton, onDrawingArea);
    release(Qt::RightButton, onDrawingArea);
    press(Qt::MiddleButton, onDrawingArea);
    release(Qt::MiddleButton, onDrawingArea);
    release(Qt::LeftButton, centreOf(button3));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(figureState.StartX(), 20); // the right press set no start point
    EXPECT_EQ(figureState.StartY(), 30);
    EXPECT_EQ(figureState.PointCount(), 0);
}

} // namespace
