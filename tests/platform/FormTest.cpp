#include "platform/Form.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

// A form with 100 x 80 of its client area shown, an image below, a label and a small shape
// above it, and a windowed control (a button) across the top, created first; every handler
// call is logged.
class FormRouting : public ::testing::Test {
protected:
    FormRouting() {
        form.setShownArea({0, 0, 100, 80});
        button1.setParent(&form);
        button1.setName("Button1");
        button1.setBounds(0, 0, 100, 5);
        image.setParent(&form);
        image.setName("Image1");
        image.setBounds(0, 10, 100, 70);
        label.setParent(&form);
        label.setName("Label1");
        label.setBounds(0, 0, 50, 20);
        shape.setParent(&form);
        shape.setName("Fang_Shape");
        shape.setBounds(40, 40, 20, 20);
        for (Control* control : {static_cast<Control*>(&image), static_cast<Control*>(&label),
                                 static_cast<Control*>(&shape)}) {
            logEvents(*control);
        }
    }

    void logEvents(Control& control) {
        control.setOnMouseDown([this](Control* sender, MouseButton button, ShiftState,
                                      std::int32_t x, std::int32_t y) {
            log.push_back(sender->Name() + " down " + std::to_string(static_cast<int>(button)) +
                          " " + std::to_string(x) + "," + std::to_string(y));
        });
        control.setOnMouseMove([this](Control* sender, ShiftState, std::int32_t x, std::int32_t y) {
            log.push_back(sender->Name() + " move " + std::to_string(x) + "," + std::to_string(y));
        });
    }

    // Who a right press there reaches (a right press holds nothing): the windowed control the
    // form hands it to, the painted control whose handler ran, or nothing.
    std::string receiverAt(std::int32_t x, std::int32_t y) {
        log.clear();
        const WindowedControl* windowed = form.mousePress(MouseButton::Right, {}, x, y);
        form.mouseRelease(MouseButton::Right, x, y);
        if (windowed != nullptr) {
            return windowed->Name();
        }
        return log.empty() ? "nothing" : log.front().substr(0, log.front().find(' '));
    }

    Form form;
    Button& button1 = form.create<Button>();
    Image& image = form.create<Image>();
    Label& label = form.create<Label>();
    Shape& shape = form.create<Shape>();
    std::vector<std::string> log;
};

TEST_F(FormRouting, PointsGoToTheTopmostShownControlWindowedOnesAboveAll) {
    struct Case {
        std::int32_t x, y;
        const char* expected;
    };
    const Case cases[] = {
        {10, 15, "Label1"},     // label lies above the image
        {10, 25, "Image1"},     //
        {45, 45, "Fang_Shape"}, // the shape lies above the image
        {59, 59, "Fang_Shape"}, // its last pixel
        {60, 60, "Image1"},     // just beyond it
        {10, 2, "Button1"},     // the windowed control, created first, lies above the label
        {-1, 30, "nothing"},    // outside the shown area
        {100, 30, "nothing"},   //
    };
    for (const Case& c : cases) {
        EXPECT_EQ(receiverAt(c.x, c.y), c.expected) << c.x << "," << c.y;
    }
    Shape& unshown = form.create<Shape>();
    unshown.setBounds(0, 0, 100, 80);
    EXPECT_EQ(receiverAt(10, 25), "Image1") << "a control without parent is not shown";
}

TEST_F(FormRouting, ALeftPressOnAWindowedControlHoldsTheMouseForIt) {
    EXPECT_EQ(form.mousePress(MouseButton::Left, {}, 10, 2), &button1);
    EXPECT_EQ(form.mouseMove({}, 45, 45), &button1); // over the shape
    EXPECT_EQ(form.mousePress(MouseButton::Right, {}, 20, 30), &button1);
    EXPECT_EQ(form.mouseRelease(MouseButton::Left, 20, 30), &button1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(form.mouseMove({}, 20, 30), nullptr); // the image's again
    EXPECT_EQ(log, (std::vector<std::string>{"Image1 move 20,20"}));
}

TEST_F(FormRouting, WhileRightIsHeldALeftPressGoesToTheControlUnderThePointer) {
    form.mousePress(MouseButton::Right, {}, 20, 30); // on the image
    EXPECT_EQ(form.mousePress(MouseButton::Left, {}, 10, 2), &button1);
    EXPECT_EQ(form.mouseMove({}, 20, 30), &button1);
    form.mouseRelease(MouseButton::Left, 20, 30);
    form.mouseRelease(MouseButton::Right, 20, 30);
    EXPECT_EQ(log, (std::vector<std::string>{"Image1 down 1 20,20"}));
}

TEST_F(FormRouting, LeftPressHoldsTheMouseUntilReleased) {
    form.mousePress(MouseButton::Left, {}, 20, 30);
    form.mouseMove({}, 45, 45); // over the shape
    form.mouseMove({}, -30, 2); // outside the window
    form.mousePress(MouseButton::Right, {}, 50, 50);
    form.mouseRelease(MouseButton::Left, 0, 0);
    form.mouseMove({}, 45, 45);
    EXPECT_EQ(log, (std::vector<std::string>{"Image1 down 0 20,20", "Image1 move 45,35",
                                             "Image1 move -30,-8", "Image1 down 1 50,40",
                                             "Fang_Shape move 5,5"}));
}

TEST_F(FormRouting, PositionsFarOutsideArriveBoundedToTheScreenRange) {
    form.mousePress(MouseButton::Left, {}, 20, 30);
    form.mouseMove({}, std::numeric_limits<std::int32_t>::min(), 40000);
    EXPECT_EQ(log.back(), "Image1 move -32768,32757");
}

TEST_F(FormRouting, RightAndMiddlePressesHoldNothing) {
    for (MouseButton button : {MouseButton::Right, MouseButton::Middle}) {
        form.mousePress(button, {}, 20, 30);
        form.mouseMove({}, 45, 45);
        form.mouseMove({}, 200, 45); // Qt still reports moves outside while a button is down
        form.mouseRelease(button, 200, 45);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"Image1 down 1 20,20", "Fang_Shape move 5,5",
                                             "Image1 down 2 20,20", "Fang_Shape move 5,5"}));
    EXPECT_EQ(form.mouseHolder(), nullptr);
}

TEST_F(FormRouting, LeftPressOnTheBareWindowFeedsNothing) {
    form.mousePress(MouseButton::Left, {}, 80, 7); // shown, but no control there
    EXPECT_TRUE(form.leftButtonHeld());
    EXPECT_EQ(form.mouseMove({}, 10, 2), nullptr); // not even the windowed control
    form.mouseMove({}, 20, 30);
    form.mousePress(MouseButton::Right, {}, 20, 30);
    form.mouseRelease(MouseButton::Left, 20, 30);
    form.mouseMove({}, 20, 30);
    EXPECT_EQ(log, (std::vector<std::string>{"Image1 move 20,20"}));
}

TEST_F(FormRouting, AControlDestroyedDuringDispatchIsGoneAtOnceAndReleasedSafely) {
    // As the drawing area's motion handler removes the marker, and the marker's own press
    // handler removes the marker itself.
    image.setOnMouseMove([this](Control*, ShiftState, std::int32_t, std::int32_t) {
        form.destroyComponent(form.findComponent("Fang_Shape"));
        log.push_back(form.findComponent("Fang_Shape") == nullptr ? "gone" : "still there");
    });
    form.mouseMove({}, 10, 25);
    EXPECT_EQ(log, (std::vector<std::string>{"gone"}));
    EXPECT_EQ(receiverAt(45, 45), "Image1");

    Shape& marker = form.create<Shape>();
    marker.setParent(&form);
    marker.setName("Fang_Shape");
    marker.setBounds(40, 40, 20, 20);
    std::string seen;
    marker.setOnMouseDown(
        [this, &seen](Control* sender, MouseButton, ShiftState, std::int32_t, std::int32_t) {
            const std::string name = sender->Name();
            form.destroyComponent(sender);
            seen = name + (sender->Name() == name ? " alive until the dispatch ends" : "");
        });
    form.mousePress(MouseButton::Left, {}, 45, 45);
    EXPECT_EQ(seen, "Fang_Shape alive until the dispatch ends");
    EXPECT_EQ(form.mouseHolder(), nullptr);
    form.mouseMove({}, 45, 45); // held by the bare window now: reaches nobody
    form.mouseRelease(MouseButton::Left, 0, 0);
    EXPECT_EQ(form.findComponent("Fang_Shape"), nullptr);
}

TEST_F(FormRouting, ShowingAndRemovingAControlIsToldWhileItIsAmongThePaintedControls) {
    std::vector<std::string> told;
    form.setOnShownChange([this, &told](const Control& control, bool shown) {
        const auto painted = form.paintedControls();
        const bool among = std::find(painted.begin(), painted.end(), &control) != painted.end();
        told.push_back(std::string(shown ? "shown" : "hidden") + (among ? " among" : " apart"));
    });
    Shape& marker = form.create<Shape>();
    EXPECT_TRUE(told.empty()); // created, not shown yet
    marker.setParent(&form);
    marker.setParent(&form); // no change
    form.destroyComponent(&marker);
    form.destroyComponent(&form.create<Label>()); // never shown
    EXPECT_EQ(told, (std::vector<std::string>{"shown among", "hidden among"}));
}

TEST_F(FormRouting, InvalidAreaCollectsControlChangesAndDrawingOnImages) {
    DrawingSurface& canvas = image.canvas(); // created now: the whole image is new
    form.takeInvalidArea();
    EXPECT_TRUE(form.takeInvalidArea().isEmpty());
    canvas.moveTo(5, 5);
    canvas.lineTo(9, 5);
    EXPECT_EQ(form.takeInvalidArea(), (PixelRect{5, 15, 9, 16}));
    form.destroyComponent(&shape);
    EXPECT_EQ(form.takeInvalidArea(), (PixelRect{40, 40, 60, 60}));
}

} // namespace
