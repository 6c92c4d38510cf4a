/*
 * Checks ScrollBar1 as the step control. The fixture gives it the focus and counts its
 * valueChanged signals. partOf() asks the widget's style where the arrows, track or thumb lie, in
 * window coordinates, so tests can click them. Throughout, the model's StepCount follows the bar's
 * position and Edit1 shows the position plus one. The tests cover keys, the ends of the range,
 * clamping through the model's setPosition, paging by track clicks and dragging the thumb.
 */
#include "platform/ScrollBar.h"

#include "WindowTest.h"
#include "frontends/qt/NativeWidgets.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <utility>

namespace {

// ScrollBar1 with the focus; change events are counted.
class StepScrollBar : public WindowTest {
protected:
    StepScrollBar() {
        bar.setFocus();
        EXPECT_EQ(QApplication::focusWidget(), &bar);
    }

    // Where a part of the bar (arrow, track, thumb) lies in the window.
    QRect partOf(QStyle::SubControl part) const {
        // The option is filled from the bar's own state, so subControlRect gives the same part
        // rectangles the widget uses to hit-test presses.
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.subControls = QStyle::SC_All;
        option.orientation = bar.orientation();
        option.state |= QStyle::State_Horizontal;
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.sliderPosition();
        option.sliderValue = bar.value();
        option.singleStep = bar.singleStep();
        option.pageStep = bar.pageStep();
        const QRect inBar = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
        // The rectangle is relative to the bar, so it is shifted by the bar's offset in the
        // window.
        return inBar.translated(bar.mapTo(&window, QPoint(0, 0)));
    }

    void key(Qt::Key k) { QTest::keyClick(handle(), k); }

    QScrollBar& bar = scrollBar1;
    // Members are built before the constructor body runs, so the spy already counts changes when
    // setFocus is called.
    QSignalSpy changes{&bar, &QScrollBar::valueChanged};
};

// Starting from 1000, Left and Up step to 999, Right and Down to 1001, PageUp and PageDown move
// 500 to 500 and 1500, and Home and End go to 1 and 999999.
TEST_F(StepScrollBar, KeysMoveByOneByFiveHundredAndToTheEnds) {
    const struct {
        Qt::Key key;
        int position;
    } cases[] = {
        {Qt::Key_Left, 999},  {Qt::Key_Up, 999},     {Qt::Key_Right, 1001},
        {Qt::Key_Down, 1001}, {Qt::Key_PageUp, 500}, {Qt::Key_PageDown, 1500},
        {Qt::Key_Home, 1},    {Qt::Key_End, 999999},
    };
    for (const auto& c : cases) {
        bar.setValue(1000);
        key(c.key);
        EXPECT_EQ(bar.value(), c.position) << c.key;
        EXPECT_EQ(figureState.StepCount(), c.position) << c.key;
        EXPECT_EQ(edit1.text(), QString::number(c.position + 1)) << c.key;
    }
}

TEST_F(StepScrollBar, AtTheStartNothingMovesItBackAndNoChangeIsReported) {
    for (const Qt::Key k : {Qt::Key_Left, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Home}) {
        key(k);
    }
    click(Qt::LeftButton, partOf(QStyle::SC_ScrollBarSubLine).center()); // the left arrow
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(bar.value(), 1);
    // StepCount is still 0 at position 1 because no change was reported. It becomes 1 only once a
    // change to 1 comes through, as the Right then Left below shows.
    EXPECT_EQ(figureState.StepCount(), 0);
    EXPECT_EQ(edit1.text(), QStringLiteral("1"));

    key(Qt::Key_Right);
    key(Qt::Key_Left);
    EXPECT_EQ(edit1.text(), QStringLiteral("2")); // back at the left end
    EXPECT_EQ(figureState.StepCount(), 1);
}

TEST_F(StepScrollBar, AtTheEndNothingMovesItOnAndNoChangeIsReported) {
    key(Qt::Key_End);
    EXPECT_EQ(edit1.text(), QStringLiteral("1000000"));
    // The changes made to reach the end are cleared, so only the presses at the end are counted.
    changes.clear();
    for (const Qt::Key k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End}) {
        key(k);
    }
    click(Qt::LeftButton, partOf(QStyle::SC_ScrollBarAddLine).center()); // the right arrow
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(bar.value(), 999999);
    EXPECT_EQ(figureState.StepCount(), 999999);
}

// From 300, PageUp would give -200, which clamps to 1. From 999800, PageDown would give 1000300,
// which clamps to 999999.
TEST_F(StepScrollBar, PositionsAreClampedToOneTo999999) {
    const struct {
        int from;
        Qt::Key key;
        int position;
    } cases[] = {
        {300, Qt::Key_PageUp, 1},
        {999800, Qt::Key_PageDown, 999999},
    };
    for (const auto& c : cases) {
        bar.setValue(c.from);
        key(c.key);
        EXPECT_EQ(bar.value(), c.position);
        EXPECT_EQ(edit1.text(), QString::number(c.position + 1));
    }
    // Set beyond its ends, as a dragged thumb may: the model clamps, and the widget follows.
    for (const auto& [to, position] : {std::pair{0, 1}, {-5, 1}, {1000000, 999999}}) {
        form.ScrollBar1->setPosition(to);
        EXPECT_EQ(form.ScrollBar1->Position(), position);
        EXPECT_EQ(bar.value(), position);
        EXPECT_EQ(edit1.text(), QString::number(position + 1));
    }
}

// Clicks 30 pixels past either end of the thumb page 500 toward the click. One page moves the
// thumb by only a tiny share of the roughly million-position range, so the rectangle measured at
// 500000 still places the second click left of it.
TEST_F(StepScrollBar, AClickOnTheTrackPagesTowardsTheClick) {
    bar.setValue(500000);
    const QRect thumb = partOf(QStyle::SC_ScrollBarSlider);
    click(Qt::LeftButton, {thumb.right() + 30, thumb.center().y()});
    EXPECT_EQ(bar.value(), 500500);
    click(Qt::LeftButton, {thumb.left() - 30, thumb.center().y()});
    EXPECT_EQ(bar.value(), 500000);
    EXPECT_EQ(edit1.text(), QStringLiteral("500001"));
}

// With tracking on, each 40-pixel move of the held thumb changes the value. Four moves therefore
// give four reported changes, and the release at the last point adds none.
TEST_F(StepScrollBar, DraggingTheThumbReportsEveryPositionOnTheWay) {
    const QPoint grip = partOf(QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(handle(), Qt::LeftButton, {}, grip);
    int last = bar.value();
    for (int dx = 40; dx <= 160; dx += 40) {
        QTest::mouseMove(handle(), grip + QPoint(dx, 0));
        EXPECT_GT(bar.value(), last) << "moved by " << dx;
        EXPECT_EQ(figureState.StepCount(), bar.value());
        EXPECT_EQ(edit1.text(), QString::number(bar.value() + 1));
        last = bar.value();
    }
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, grip + QPoint(160, 0));
    EXPECT_EQ(changes.count(), 4);
}

} // namespace
