/*
 * Checks how the form window's surface widget delivers mouse input to painted controls, how it
 * paints them, and how it handles keys. The Surface fixture places a 20 x 20 shape at (100, 100)
 * above the image, makes the image's and the shape's down and move handlers log lines such as
 * "Shape1 down R[SR] 10,10" with positions relative to the control, and then shows the small
 * window. Tests send events to the QWindow so that Qt's own dispatch runs, then compare the log.
 * The painting tests compare pixels of the grabbed surface or screen, and the key test builds a
 * separate scrolling window that holds an edit box.
 */
#include "frontends/qt/SurfaceWidget.h"

#include "frontends/qt/FormWindow.h"
#include "frontends/qt/SmallWindow.h"
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PixelValues.h"
#include "platform/Shape.h"
#include "support/MouseNames.h"
#include "support/PlacedControl.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// The flags are checked in a fixed order, so the letters do not depend on the order they were set
// in. For example, Ctrl and Alt with the middle button give "[ACM]", and no flags give "[]".
std::string shiftName(ShiftState shift) {
    std::string name;
    const std::pair<ShiftFlag, char> flags[] = {
        {ShiftFlag::Shift, 'S'},  {ShiftFlag::Alt, 'A'},   {ShiftFlag::Ctrl, 'C'},
        {ShiftFlag::Left, 'L'},   {ShiftFlag::Right, 'R'}, {ShiftFlag::Middle, 'M'},
        {ShiftFlag::Double, 'D'},
    };
    for (const auto& [flag, letter] : flags) {
        if (shift.has(flag)) {
            name += letter;
        }
    }
    return "[" + name + "]";
}

// The small window with a 20 x 20 shape above the image. The
// image's and the shape's handlers log what reaches them. Events go in through the
// QWindow, so they pass Qt's own routing.
class Surface : public ::testing::Test {
protected:
    Surface() = default;

    // The presses logged, without the motion.
    std::vector<std::string> presses() const {
        // Only press lines contain " down ", so this drops the motion lines, such as the move a
        // press logs when the pointer jumps to a new point.
        std::vector<std::string> found;
        std::copy_if(
            log.begin(), log.end(), std::back_inserter(found),
            [](const std::string& entry) { return entry.find(" down ") != std::string::npos; });
        return found;
    }

    void logEvents(Control& control) {
        control.setOnMouseDown([this](Control* sender, MouseButton button_, ShiftState shift,
                                      std::int32_t x, std::int32_t y) {
            log.push_back(sender->Name() + " down " + buttonName(button_) + shiftName(shift) + " " +
                          std::to_string(x) + "," + std::to_string(y));
        });
        control.setOnMouseMove(
            [this](Control* sender, ShiftState shift, std::int32_t x, std::int32_t y) {
                log.push_back(sender->Name() + " move" + shiftName(shift) + " " +
                              std::to_string(x) + "," + std::to_string(y));
            });
    }

    // Events are sent to the native window rather than the widget, so they pass through Qt's
    // routing.
    QWindow* handle() { return window.windowHandle(); }

    // The shape placed, the image's and the shape's events logged, then shown.
    FormWindow& shownWindow() {
        // Giving the label a caption puts text pixels into its area, which the paint test counts.
        label.setCaption("Text");
        place(shape, form, "Shape1", 100, 100, 20, 20);
        logEvents(image);
        logEvents(shape);
        return small.show();
    }

    std::vector<std::string> log;
    SmallWindow small;
    Form& form = small.form;
    Image& image = small.image;
    Label& label = small.label;
    // Made after the image and label that SmallWindow creates, so it is the topmost painted
    // control.
    Shape& shape = form.create<Shape>();
    // Initialized last, through shownWindow, once the shape and log exist.
    FormWindow& window = shownWindow();
};

TEST_F(Surface, PressesReachTheTopmostControlWithTheirButtonAndModifiers) {
    // (10, 30) lies on the image, whose top is 20, so the image gets (10, 10). (110, 110) and
    // (119, 100) lie inside the shape, which spans 100 to 119, so it gets (10, 10) and (19, 0).
    // (120, 100) is one pixel right of the shape, so the image gets (120, 80). The back button
    // reaches the image as "O" with no button flag.
    const struct {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        QPoint at;
        std::string expected;
    } cases[] = {
        {Qt::LeftButton, Qt::NoModifier, {10, 30}, "Image1 down L[L] 10,10"},
        {Qt::RightButton, Qt::ShiftModifier, {110, 110}, "Shape1 down R[SR] 10,10"},
        {Qt::MiddleButton,
         Qt::ControlModifier | Qt::AltModifier,
         {119, 100},
         "Shape1 down M[ACM] 19,0"},
        {Qt::BackButton, Qt::NoModifier, {120, 100}, "Image1 down O[] 120,80"},
    };
    for (const auto& c : cases) {
        log.clear();
        // The release lets each case start with no button held.
        QTest::mousePress(handle(), c.button, c.modifiers, c.at);
        QTest::mouseRelease(handle(), c.button, c.modifiers, c.at);
        EXPECT_EQ(presses(), std::vector<std::string>{c.expected});
    }
}

TEST_F(Surface, ADoubleClickArrivesAsASecondPress) {
    // The second press of a double click carries the Double flag, which shows as D.
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, {10, 30});
    EXPECT_EQ(presses(),
              (std::vector<std::string>{"Image1 down L[L] 10,10", "Image1 down L[LD] 10,10"}));
}

TEST_F(Surface, ALeftDragHoldsTheMouseOutsideTheWindowTooARightDragDoesNot) {
    QTest::mousePress(handle(), Qt::LeftButton, {}, {10, 30});
    // While the left button holds the image, a move far outside the window still reaches it at
    // (-40, 480) with the L flag; releases are not logged.
    QTest::mouseMove(handle(), {-40, 500});
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, {-40, 500});
    QTest::mousePress(handle(), Qt::RightButton, {}, {10, 30});
    // A right press holds nothing, so the moves to (-40, 60) and (450, 60), outside the window,
    // reach no control. Only the move to (20, 40), back over the image, is logged, at (20, 20).
    QTest::mouseMove(handle(), {-40, 60});
    QTest::mouseMove(handle(), {450, 60});
    QTest::mouseMove(handle(), {20, 40});
    QTest::mouseRelease(handle(), Qt::RightButton, {}, {20, 40});
    EXPECT_EQ(log, (std::vector<std::string>{"Image1 move[] 10,10", "Image1 down L[L] 10,10",
                                             "Image1 move[L] -40,480", "Image1 move[] 10,10",
                                             "Image1 down R[R] 10,10", "Image1 move[R] 20,20"}));
}

TEST_F(Surface, ScrolledOnlyTheShownPartReachesControlsUnlessOneHoldsTheMouse) {
    // The smaller window gets scroll bars. With the horizontal one at 40, surface x is window x
    // plus 40, so (10, 30) reaches the image as (50, 10).
    window.resize(150, 150);
    window.horizontalScrollBar()->setValue(40);
    QApplication::processEvents();
    const int besideViewport = window.viewport()->width() + 2; // over the window's scroll bar
    ASSERT_LT(besideViewport, window.width());
    // During the right drag, the move over the scroll bar reaches no control. During the left
    // drag, the image gets the same move at surface x equal to besideViewport plus 40.
    QTest::mousePress(handle(), Qt::RightButton, {}, {10, 30});
    QTest::mouseMove(handle(), {besideViewport, 60});
    QTest::mouseRelease(handle(), Qt::RightButton, {}, {besideViewport, 60});
    QTest::mousePress(handle(), Qt::LeftButton, {}, {10, 30});
    QTest::mouseMove(handle(), {besideViewport, 60});
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, {besideViewport, 60});
    const std::string beside = std::to_string(besideViewport + 40);
    EXPECT_EQ(log, (std::vector<std::string>{"Image1 move[] 50,10", "Image1 down R[R] 50,10",
                                             "Image1 move[] 50,10", "Image1 down L[L] 50,10",
                                             "Image1 move[L] " + beside + ",40"}));
}

TEST_F(Surface, WindowedControlsLieAbovePaintedOnes) {
    // The button is windowed and unlogged, so neither this move nor the right click over it
    // reaches the image beneath it. Only the move to (240, 30), left of the button, is logged.
    QTest::mouseMove(handle(), {260, 30}); // over the button, above the image
    QTest::mousePress(handle(), Qt::RightButton, {}, {260, 30});
    QTest::mouseRelease(handle(), Qt::RightButton, {}, {260, 30});
    QTest::mouseMove(handle(), {240, 30});
    EXPECT_EQ(log, (std::vector<std::string>{"Image1 move[] 240,10"}));
}

TEST_F(Surface, PaintsImageLabelAndShapeInCreationOrder) {
    // Line y 90 in the image is surface y 110, which runs through the shape's rows 100 to 119.
    DrawingSurface& canvas = image.canvas();
    canvas.moveTo(0, 90);
    canvas.lineTo(300, 90);                         // passes under the shape
    window.surface().showDamage(form.takeDamage()); // as the form does after an event
    const QImage shown = window.surface().grab().toImage();
    const auto at = [&shown](int x, int y) { return shown.pixelColor(x, y); };
    EXPECT_EQ(at(50, 110), Qt::black);  // the line
    EXPECT_EQ(at(50, 111), Qt::white);  // the image
    EXPECT_EQ(at(100, 100), Qt::black); // the shape's outline, corners included
    EXPECT_EQ(at(119, 119), Qt::black);
    EXPECT_EQ(at(110, 100), Qt::black);
    EXPECT_EQ(at(101, 101), Qt::white); // its inside hides the line
    EXPECT_EQ(at(110, 110), Qt::white);
    EXPECT_EQ(at(120, 110), Qt::black); // the line again, beside the shape
    EXPECT_EQ(at(120, 120), Qt::white);
    // (350, 100) lies right of the image and below the label, where nothing is painted.
    const QColor background = window.palette().window().color();
    EXPECT_EQ(at(350, 100), background);
    int textPixels = 0;
    // Within the label's area of 60 by 15 pixels, more than 20 pixels must differ from the
    // background, which shows its caption "Text" was drawn.
    for (int y = 0; y < 15; ++y) {
        for (int x = 310; x < 370; ++x) {
            textPixels += at(x, y) != background ? 1 : 0;
        }
    }
    EXPECT_GT(textPixels, 20);
}

TEST_F(Surface, WhatAHandlerDrawsIsShownOnceItHasReturned) {
    // With the shape destroyed and the button hidden, every pixel of the image area on screen
    // belongs to the image.
    form.destroyComponent(&shape); // the whole image in view
    window.surface().findChild<QWidget*>("Button")->hide();
    DrawingSurface& canvas = image.canvas();
    window.surface().showDamage(form.takeDamage()); // as the form does after an event
    QApplication::processEvents();
    bool inHandler = false;
    int paintsInHandler = 0;
    // Counts paint events on the surface that arrive while the handler is still running.
    struct PaintCounter : QObject {
        std::function<void()> onPaint;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                onPaint();
            }
            return false;
        }
    } counter;
    counter.onPaint = [&] { paintsInHandler += inHandler ? 1 : 0; };
    window.surface().installEventFilter(&counter);
    image.setOnMouseDown([&](Control*, MouseButton, ShiftState, std::int32_t, std::int32_t) {
        inHandler = true;
        canvas.moveTo(10, 10);
        for (int i = 0; i < 200; ++i) {
            canvas.lineTo(10 + i, i % 2 == 0 ? 150 : 10); // a zigzag
            QApplication::processEvents();                // would paint, had the line asked for it
        }
        inHandler = false;
    });
    QTest::mouseClick(handle(), Qt::LeftButton, {}, {5, 25});
    QApplication::processEvents();
    // None of the processEvents calls inside the handler may paint; the drawing appears only after
    // the handler returns.
    EXPECT_EQ(paintsInHandler, 0);
    // Grabs the screen rather than the widget, then compares each image pixel with the canvas,
    // shifted down by the image's top of 20.
    const QImage onScreen = window.screen()->grabWindow(window.winId()).toImage();
    int differing = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 300; ++x) {
            const QColor expected = canvas.pixel(x, y) == BlackPixel ? Qt::black : Qt::white;
            differing += onScreen.pixelColor(x, y + 20) != expected ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

// A window of its own, 150 x 150, that scrolls, with an edit box in it.
TEST(SurfaceKeys, KeysAControlLeavesDoNotScrollOrReachTheWindowsHandler) {
    std::u32string typed;
    Form withEdit;
    place(withEdit.create<Image>(), withEdit, "Image1", 0, 20, 300, 200);
    place(withEdit.create<Edit>(), withEdit, "Edit", 10, 250, 100, 20);
    withEdit.setOnKeyPress([&typed](char32_t key) { typed += key; });
    FormWindow editWindow(withEdit);
    auto* edit = editWindow.surface().findChild<QLineEdit*>("Edit");
    editWindow.resize(150, 150);
    editWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editWindow));
    QWindow* const handle = editWindow.windowHandle();
    QApplication::processEvents();
    // Scrolling to half the maximum leaves room both ways, so either Up or Down would change the
    // value if a key scrolled.
    const int scrolled = editWindow.verticalScrollBar()->maximum() / 2;
    ASSERT_GT(scrolled, 0);
    editWindow.verticalScrollBar()->setValue(scrolled);
    editWindow.horizontalScrollBar()->setValue(5);
    edit->setFocus();
    // With the edit focused, these keys must neither scroll the window nor reach the form's key
    // handler.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_Return}) {
        QTest::keyClick(handle, key);
    }
    EXPECT_EQ(editWindow.verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(editWindow.horizontalScrollBar()->value(), 5);
    EXPECT_EQ(typed, U"");

    // Once focus is cleared, Down still must not scroll, while the A key reaches the form's
    // handler as "a".
    edit->clearFocus(); // now the window itself has the focus
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    QTest::keyClick(handle, Qt::Key_Down);
    QTest::keyClick(handle, Qt::Key_A);
    EXPECT_EQ(editWindow.verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(typed, U"a");
}

} // namespace
