#include "frontends/qt/FormWindow.h"
#include "frontends/qt/SmallWindow.h"
#include "frontends/qt/SurfaceWidget.h"
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ScrollBar.h"
#include "platform/Shape.h"
#include "support/MouseNames.h"
#include "support/PlacedControl.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// One line for each mouse event a control receives: "Name down R 10,20", "Name move 3,4",
// "Name up L 0,0"; positions are relative to the control.
std::string entry(const std::string& name, const char* what, const std::string& button, QPoint at) {
    return name + " " + what + (button.empty() ? "" : " " + button) + " " + std::to_string(at.x()) +
           "," + std::to_string(at.y());
}

std::string buttonName(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return "L";
    case Qt::RightButton:
        return "R";
    case Qt::MiddleButton:
        return "M";
    default:
        return "?";
    }
}

// Logs the mouse events reaching a windowed control's widget, as an event filter of the
// widget's own, which sees only what the routing lets through. The widget tracks the mouse, so
// that motion without a button held reaches it as well, and opens no context menu, which
// would run modally in the middle of the input.
class MouseLog : public QObject {
public:
    MouseLog(std::vector<std::string>& log, QWidget& widget) : events(log) {
        widget.setMouseTracking(true);
        widget.setContextMenuPolicy(Qt::NoContextMenu);
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
        if (mouse == nullptr) {
            return false;
        }
        const QPoint at = mouse->position().toPoint();
        const std::string name = watched->objectName().toStdString();
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            events.push_back(entry(name, "down", buttonName(mouse->button()), at));
            break;
        case QEvent::MouseMove:
            events.push_back(entry(name, "move", "", at));
            break;
        case QEvent::MouseButtonRelease:
            events.push_back(entry(name, "up", buttonName(mouse->button()), at));
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::vector<std::string>& events;
};

// A control of the window as the routing rules see it.
struct Placed {
    std::string name;
    QRect bounds;
    bool windowed;
};

// The routing rules of the window, on their own:
// - Windowed controls lie above the painted ones; of the painted ones, one made later lies
//   above one made earlier.
// - A left press makes the control under the pointer hold the mouse until the left button is
//   released; a left press on the bare window makes it hold the mouse for nobody. Meanwhile
//   every press, motion and release goes to the holder, at positions relative to it that may
//   lie outside it.
// - Otherwise each press, motion and release goes to the topmost control under the pointer:
//   right and middle presses hold nothing.
// - Painted controls are told of presses and motion, windowed ones also of releases.
// - A left release that something else takes never reaches the window: the mouse is free again
//   from the window's next event on.
class RoutingModel {
public:
    // The controls, painted ones bottom first.
    explicit RoutingModel(std::vector<Placed> controls) : placed(std::move(controls)) {}

    std::optional<std::string> press(Qt::MouseButton button, QPoint at) {
        noticeLostRelease();
        const Placed* to = receiver(at);
        if (button == Qt::LeftButton) {
            leftHeld = true;
            holder = to;
        }
        return told(to, "down", buttonName(button), at);
    }

    std::optional<std::string> move(QPoint at) {
        noticeLostRelease();
        return told(receiver(at), "move", "", at);
    }

    std::optional<std::string> release(Qt::MouseButton button, QPoint at) {
        noticeLostRelease();
        const Placed* to = receiver(at);
        if (button == Qt::LeftButton) {
            leftHeld = false;
            holder = nullptr;
        }
        return to != nullptr && to->windowed ? told(to, "up", buttonName(button), at)
                                             : std::nullopt;
    }

    void lose(Qt::MouseButton button) { leftLost = leftLost || button == Qt::LeftButton; }

    // Who receives an event at that point now.
    const Placed* receiver(QPoint at) const {
        return leftHeld && !leftLost ? holder : topmostAt(at);
    }

private:
    void noticeLostRelease() {
        if (leftLost) {
            leftHeld = false;
            holder = nullptr;
            leftLost = false;
        }
    }

    const Placed* topmostAt(QPoint at) const {
        const Placed* found = nullptr;
        for (const Placed& control : placed) {
            if (control.bounds.contains(at) && (found == nullptr || !found->windowed)) {
                found = &control;
            }
        }
        return found;
    }

    static std::optional<std::string> told(const Placed* to, const char* what,
                                           const std::string& button, QPoint at) {
        if (to == nullptr) {
            return std::nullopt;
        }
        return entry(to->name, what, button, at - to->bounds.topLeft());
    }

    std::vector<Placed> placed;
    bool leftHeld = false;
    bool leftLost = false;
    const Placed* holder = nullptr;
};

// The small window with a shape above the image, a scroll bar and an edit box. Every control logs
// what reaches it. Events go in through the QWindow, so they pass Qt's own routing.
class MouseRoutingModel : public ::testing::Test {
protected:
    MouseRoutingModel() {
        paint(small.image, "Image1", {0, 20, 300, 200});
        paint(small.label, "Label1", {310, 0, 60, 15});
        place(small.button, "Button", {250, 10, 50, 30});
        paint(form.create<Shape>(), "Shape1", {100, 100, 20, 20});
        place(form.create<ScrollBar>(), "Bar", {20, 240, 200, 16});
        place(form.create<Edit>(), "Edit", {240, 235, 100, 21});
        window = &small.show();
        QCoreApplication::instance()->installEventFilter(&releaseEater); // before the router
        for (const char* name : {"Button", "Bar", "Edit"}) {
            logs.push_back(std::make_unique<MouseLog>(
                log, *window->surface().findChild<QWidget*>(QString::fromLatin1(name))));
        }
        log.clear();
    }

    void paint(Control& control, const char* name, QRect bounds) {
        ::place(control, form, name, bounds.x(), bounds.y(), bounds.width(), bounds.height());
        control.setOnMouseDown([this](Control* sender, MouseButton button, ShiftState,
                                      std::int32_t x, std::int32_t y) {
            log.push_back(entry(sender->Name(), "down", buttonName(button), {x, y}));
        });
        control.setOnMouseMove([this](Control* sender, ShiftState, std::int32_t x, std::int32_t y) {
            log.push_back(entry(sender->Name(), "move", "", {x, y}));
        });
        controls.push_back({name, bounds, false});
    }

    void place(Control& control, const char* name, QRect bounds) {
        ::place(control, form, name, bounds.x(), bounds.y(), bounds.width(), bounds.height());
        controls.push_back({name, bounds, true});
    }

    std::vector<std::string> log;
    std::vector<Placed> controls;
    SmallWindow small;
    Form& form = small.form;
    FormWindow* window = nullptr;
    // Takes a release before any widget sees it, as a popup or a modal loop might.
    struct ReleaseEater : QObject {
        bool eatNext = false;
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            if (eatNext && event->type() == QEvent::MouseButtonRelease) {
                eatNext = false;
                return true;
            }
            return false;
        }
    } releaseEater;
    std::vector<std::unique_ptr<MouseLog>> logs;
};

// A random walk of the mouse over the client area: moves, mostly onto or near a control,
// and presses and releases of the left, right and middle buttons in any order.
class RandomMouse {
public:
    RandomMouse(unsigned seed, std::vector<Placed> controls)
        : random(seed), targets(std::move(controls)) {}

    enum class Action { Move, Press, Release, LoseRelease };
    struct Step {
        Action action;
        Qt::MouseButton button;
        QPoint at;
    };

    Step next(QPoint pointer, const std::vector<Qt::MouseButton>& held) {
        const int roll = pick(0, 3);
        if (roll == 0 && held.size() < 3) {
            return {Action::Press, notHeld(held), pointer};
        }
        if (roll == 1 && !held.empty()) {
            // Now and then the release is lost on its way.
            return {pick(0, 5) == 0 ? Action::LoseRelease : Action::Release,
                    held[static_cast<std::size_t>(pick(0, int(held.size()) - 1))], pointer};
        }
        QPoint to = somewhere();
        while (to == pointer || to.isNull()) { // QTest reads (0, 0) as the window's centre
            to = somewhere();
        }
        return {Action::Move, Qt::NoButton, to};
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    QPoint somewhere() {
        if (pick(0, 1) == 0) {
            return {pick(0, 399), pick(0, 299)};
        }
        const QRect near = targets[static_cast<std::size_t>(pick(0, int(targets.size()) - 1))]
                               .bounds.adjusted(-3, -3, 3, 3)
                               .intersected({0, 0, 400, 300});
        return {pick(near.left(), near.right()), pick(near.top(), near.bottom())};
    }

    Qt::MouseButton notHeld(const std::vector<Qt::MouseButton>& held) {
        std::vector<Qt::MouseButton> free;
        for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (std::find(held.begin(), held.end(), b) == held.end()) {
                free.push_back(b);
            }
        }
        return free[static_cast<std::size_t>(pick(0, int(free.size()) - 1))];
    }

    std::mt19937 random;
    std::vector<Placed> targets;
};

TEST_F(MouseRoutingModel, RandomPressesMovesAndReleasesOfThreeButtonsFollowTheRules) {
    int leftPressesOnWindowedWhileHeld = 0; // the sequences must reach these cases
    int leftReleasesLost = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        RoutingModel model(controls);
        RandomMouse mouse(seed, controls);
        QPoint pointer{390, 290};
        std::vector<Qt::MouseButton> held;
        std::vector<std::string> done; // the steps so far, to tell a failure
        for (int step = 0; step < 200 || !held.empty(); ++step) {
            RandomMouse::Step s = mouse.next(pointer, held);
            if (step >= 200) { // let go of everything before the next seed
                s = {RandomMouse::Action::Release, held.back(), pointer};
            }
            std::optional<std::string> expected;
            std::ostringstream what;
            log.clear();
            switch (s.action) {
            case RandomMouse::Action::Move:
                QTest::mouseMove(window->windowHandle(), s.at);
                expected = model.move(s.at);
                pointer = s.at;
                what << "move to ";
                break;
            case RandomMouse::Action::Press:
                if (const Placed* to = model.receiver(s.at);
                    s.button == Qt::LeftButton && !held.empty() && to != nullptr && to->windowed) {
                    ++leftPressesOnWindowedWhileHeld;
                }
                QTest::mousePress(window->windowHandle(), s.button, {}, s.at);
                expected = model.press(s.button, s.at);
                held.push_back(s.button);
                what << "press " << buttonName(s.button) << " at ";
                break;
            case RandomMouse::Action::LoseRelease:
                releaseEater.eatNext = true;
                QTest::mouseRelease(window->windowHandle(), s.button, {}, s.at);
                model.lose(s.button);
                leftReleasesLost += s.button == Qt::LeftButton ? 1 : 0;
                held.erase(std::find(held.begin(), held.end(), s.button));
                what << "release lost " << buttonName(s.button) << " at ";
                break;
            case RandomMouse::Action::Release:
                QTest::mouseRelease(window->windowHandle(), s.button, {}, s.at);
                expected = model.release(s.button, s.at);
                held.erase(std::find(held.begin(), held.end(), s.button));
                what << "release " << buttonName(s.button) << " at ";
                break;
            }
            what << s.at.x() << "," << s.at.y();
            done.push_back(what.str());
            const std::vector<std::string> wanted =
                expected ? std::vector<std::string>{*expected} : std::vector<std::string>{};
            ASSERT_EQ(log, wanted) << "seed " << seed << ", step " << step << ": " << what.str()
                                   << "\nafter: " << ::testing::PrintToString(done);
        }
    }
    EXPECT_GT(leftPressesOnWindowedWhileHeld, 10) << leftPressesOnWindowedWhileHeld;
    EXPECT_GT(leftReleasesLost, 10) << leftReleasesLost;
}

} // namespace
