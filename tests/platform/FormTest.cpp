#include "platform/Form.h"

#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "support/PlacedControl.h"
#include "support/SimulatedMouse.h"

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
        const WindowedControl* windowed = mouse.press(MouseButton::Right, x, y).target;
        mouse.release(MouseButton::Right, x, y);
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
    SimulatedMouse mouse{form};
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
    EXPECT_EQ(mouse.press(MouseButton::Left, 10, 2).target, &button1);
    EXPECT_EQ(mouse.move(45, 45).target, &button1); // over the shape
    EXPECT_EQ(mouse.press(MouseButton::Right, 20, 30).target, &button1);
    EXPECT_EQ(mouse.release(MouseButton::Left, 20, 30).target, &button1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(mouse.move(20, 30).target, nullptr); // the image's again
    EXPECT_EQ(log, (std::vector<std::string>{"Image1 move 20,20"}));
}

TEST_F(FormRouting, WhileRightIsHeldALeftPressGoesToTheControlUnderThePointer) {
    mouse.press(MouseButton::Right, 20, 30); // on the image
    EXPECT_EQ(mouse.press(MouseButton::Left, 10, 2).target, &button1);
    EXPECT_EQ(mouse.move(20, 30).target, &button1);
    mouse.release(MouseButton::Left, 20, 30);
    mouse.release(MouseButton::Right, 20, 30);
    EXPECT_EQ(log, (std::vector<std::string>{"Image1 down 1 20,20"}));
}

TEST_F(FormRouting, LeftPressHoldsTheMouseUntilReleased) {
    mouse.press(MouseButton::Left, 20, 30);
    mouse.move(45, 45); // over the shape
    mouse.move(-30, 2); // outside the window
    mouse.press(MouseButton::Right, 50, 50);
    mouse.release(MouseButton::Left, 0, 0);
    mouse.move(45, 45);
    EXPECT_EQ(log, (std::vector<std::string>{"Image1 down 0 20,20", "Image1 move 45,35",
                                             "Image1 move -30,-8", "Image1 down 1 50,40",
                                             "Fang_Shape move 5,5"}));
}

TEST_F(FormRouting, PositionsFarOutsideArriveBoundedToTheScreenRange) {
    mouse.press(MouseButton::Left, 20, 30);
    mouse.move(std::numeric_limits<std::int32_t>::min(), 40000);
    EXPECT_EQ(log.back(), "Image1 move -32768,32757");
}

TEST_F(FormRouting, RightAndMiddlePressesHoldNothing) {
    for (MouseButton button : {MouseButton::Right, MouseButton::Middle}) {
        mouse.press(button, 20, 30);
        mouse.move(45, 45);
        mouse.move(200, 45); // Qt still reports moves outside while a button is down
        mouse.release(button, 200, 45);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"Image1 down 1 20,20", "Fang_Shape move 5,5",
                                             "Image1 down 2 20,20", "Fang_Shape move 5,5"}));
    EXPECT_EQ(form.mouseHolder(), nullptr);
}

TEST_F(FormRouting, LeftPressOnTheBareWindowFeedsNothing) {
    mouse.press(MouseButton::Left, 80, 7); // shown, but no control there
    EXPECT_TRUE(form.leftButtonHeld());
    EXPECT_EQ(mouse.move(10, 2).target, nullptr); // not even the windowed control
    mouse.move(20, 30);
    mouse.press(MouseButton::Right, 20, 30);
    mouse.release(MouseButton::Left, 20, 30);
    mouse.move(20, 30);
    EXPECT_EQ(log, (std::vector<std::string>{"Image1 move 20,20"}));
}

TEST_F(FormRouting, AControlDestroyedDuringDispatchIsGoneAtOnceAndReleasedSafely) {
    // As the drawing area's motion handler removes the marker, and the marker's own press
    // handler removes the marker itself.
    image.setOnMouseMove([this](Control*, ShiftState, std::int32_t, std::int32_t) {
        form.destroyComponent(form.findComponent("Fang_Shape"));
        log.push_back(form.findComponent("Fang_Shape") == nullptr ? "gone" : "still there");
    });
    mouse.move(10, 25);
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
    mouse.press(MouseButton::Left, 45, 45);
    EXPECT_EQ(seen, "Fang_Shape alive until the dispatch ends");
    EXPECT_EQ(form.mouseHolder(), nullptr);
    mouse.move(45, 45); // held by the bare window now: reaches nobody
    mouse.release(MouseButton::Left, 0, 0);
    EXPECT_EQ(form.findComponent("Fang_Shape"), nullptr);
}

TEST_F(FormRouting, AReleaseNeverDeliveredIsRecognisedFromTheButtonsHeldAtTheNextEvent) {
    // Left went up where the form could not see it (a message box took the release): the next
    // event, whatever it is, frees the mouse, and the capture is let go.
    struct Case {
        const char* next;
        MouseAnswer (*event)(SimulatedMouse&);
        PointerCapture capture;
    };
    const Case cases[] = {
        {"move", [](SimulatedMouse& m) { return m.move(20, 30); }, PointerCapture::Release},
        {"right press", [](SimulatedMouse& m) { return m.press(MouseButton::Right, 20, 30); },
         PointerCapture::Release},
        {"right release", [](SimulatedMouse& m) { return m.release(MouseButton::Right, 20, 30); },
         PointerCapture::Release},
        {"left press", [](SimulatedMouse& m) { return m.press(MouseButton::Left, 20, 30); },
         PointerCapture::Take}, // a new hold, for the image under the pointer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        mouse.press(MouseButton::Left, 10, 2); // the button holds the mouse
        mouse.forgetRelease(MouseButton::Left);
        const MouseAnswer answer = c.event(mouse);
        EXPECT_EQ(answer.capture, c.capture);
        EXPECT_EQ(answer.target, nullptr) << "went to the image under the pointer, not the button";
        EXPECT_EQ(form.leftButtonHeld(), c.capture == PointerCapture::Take);
        mouse.release(MouseButton::Left, 20, 30);
        mouse.release(MouseButton::Right, 20, 30);
    }
}

TEST_F(FormRouting, AnswersTellTheFrontEndWhatToDoWithTheEvent) {
    Edit& edit = form.create<Edit>();
    place(edit, form, "Edit1", 60, 60, 40, 20);
    struct Case {
        const char* what;
        MouseButton button;
        std::int32_t x, y;
        MouseAnswer press;
        MouseAnswer release;
    };
    const Case cases[] = {
        // A painted control or the bare window: the platform does nothing of its own.
        {"left on the image",
         MouseButton::Left,
         20,
         30,
         {nullptr, PointerCapture::Take, nullptr, true},
         {nullptr, PointerCapture::Release, nullptr, true}},
        {"right on the image",
         MouseButton::Right,
         20,
         30,
         {nullptr, {}, nullptr, true},
         {nullptr, {}, nullptr, true}},
        {"left outside",
         MouseButton::Left,
         100,
         30,
         {nullptr, PointerCapture::Take, nullptr, true},
         {nullptr, PointerCapture::Release, nullptr, true}},
        // A windowed control gets the event and, from a left press, the focus.
        {"left on the button",
         MouseButton::Left,
         10,
         2,
         {&button1, PointerCapture::Take, &button1, false},
         {&button1, PointerCapture::Release, nullptr, false}},
        // The middle button never autoscrolls or pastes; a right press opens no menu but an
        // edit box's own.
        {"middle on the button",
         MouseButton::Middle,
         10,
         2,
         {&button1, {}, nullptr, true},
         {&button1, {}, nullptr, true}},
        {"right on the button",
         MouseButton::Right,
         10,
         2,
         {&button1, {}, nullptr, true},
         {&button1, {}, nullptr, true}},
        {"right on the edit box",
         MouseButton::Right,
         70,
         70,
         {&edit, {}, &edit, false},
         {&edit, {}, nullptr, false}},
        {"middle on the edit box",
         MouseButton::Middle,
         70,
         70,
         {&edit, {}, nullptr, true},
         {&edit, {}, nullptr, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(mouse.press(c.button, c.x, c.y), c.press);
        EXPECT_EQ(mouse.release(c.button, c.x, c.y), c.release);
    }
    EXPECT_EQ(mouse.move(10, 2), (MouseAnswer{&button1, {}, nullptr, false}));
    EXPECT_EQ(mouse.move(20, 30), (MouseAnswer{nullptr, {}, nullptr, true}));
}

// Logs what a view is told, with the name and place each control has when it is told.
class LoggingView : public FormView {
public:
    explicit LoggingView(Form& shown) : form(shown) {}

    void paintedControlShown(const Control& control) override {
        told.push_back("shown " + described(control));
    }
    void paintedControlHidden(const Control& control) override {
        told.push_back("hidden " + described(control));
    }
    void showDamage(const Damage& damage) override {
        const PixelRect& a = damage.windowArea;
        std::string line = "repaint " + rect(a);
        for (const ImageArea& image : damage.images) {
            line +=
                " " + image.image->Name() + " " + rect(image.area) + (image.blank ? " blank" : "");
        }
        told.push_back(line);
    }

    std::vector<std::string> told;

private:
    std::string described(const Control& control) const {
        const auto painted = form.paintedControls();
        const bool among = std::find(painted.begin(), painted.end(), &control) != painted.end();
        return control.Name() + " " + rect(control.boundsRect()) + (among ? "" : " apart");
    }
    static std::string rect(const PixelRect& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "-" +
               std::to_string(r.right) + "," + std::to_string(r.bottom);
    }

    Form& form;
};

TEST_F(FormRouting, TheViewHearsOfAControlOnceTheHandlerHasNamedAndPlacedIt) {
    LoggingView view(form);
    form.takeDamage();
    form.setView(&view);
    image.setOnMouseMove([this](Control*, ShiftState, std::int32_t x, std::int32_t y) {
        if (Control* old = form.findComponent("Marker")) {
            form.destroyComponent(old);
        }
        Shape& marker = form.create<Shape>(); // shown first, then named and placed
        marker.setParent(&form);
        marker.setName("Marker");
        marker.setBounds(x, y + 10, 4, 4);
    });
    mouse.move(20, 30);
    mouse.move(25, 35); // the old marker goes, a new one comes
    EXPECT_EQ(view.told,
              (std::vector<std::string>{"shown Marker 20,30-24,34", "repaint 20,30-24,34",
                                        "hidden Marker 20,30-24,34 apart",
                                        "shown Marker 25,35-29,39", "repaint 20,30-29,39"}));
    form.setView(nullptr);
}

TEST_F(FormRouting, AControlShownAndRemovedWithinOneEventIsNeverTold) {
    LoggingView view(form);
    form.takeDamage();
    form.setView(&view);
    image.setOnMouseDown([this](Control*, MouseButton, ShiftState, std::int32_t, std::int32_t) {
        Shape& brief = form.create<Shape>();
        brief.setParent(&form);
        form.destroyComponent(&brief);
        form.destroyComponent(&form.create<Label>()); // never shown
    });
    mouse.press(MouseButton::Right, 20, 30);
    EXPECT_EQ(view.told, std::vector<std::string>{});
    form.setView(nullptr);
}

TEST_F(FormRouting, DamageCollectsControlChangesAndDrawingWithTheImagesPartsInIt) {
    LoggingView view(form);
    form.setView(&view);
    DrawingSurface& canvas = image.canvas(); // created now: the whole image is new
    EXPECT_EQ(form.takeDamage().images, (std::vector<ImageArea>{{&image, {0, 0, 100, 70}, true}}));
    EXPECT_TRUE(form.takeDamage().windowArea.isEmpty());
    image.setOnMouseDown(
        [&canvas](Control*, MouseButton, ShiftState, std::int32_t x, std::int32_t y) {
            canvas.moveTo(x, y);
            canvas.lineTo(x + 4, y);
        });
    mouse.press(MouseButton::Right, 5, 25);
    mouse.release(MouseButton::Right, 5, 25);
    form.destroyComponent(&shape); // outside any event: told at once
    EXPECT_EQ(view.told, (std::vector<std::string>{"repaint 5,25-9,26 Image1 5,15-9,16",
                                                   "hidden Fang_Shape 40,40-60,60 apart",
                                                   "repaint 40,40-60,60 Image1 40,30-60,50"}));
    form.setView(nullptr);
}

} // namespace
