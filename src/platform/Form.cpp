#include "platform/Form.h"

#include "platform/ControlVisitor.h"
#include "platform/Image.h"
#include "platform/WindowedControl.h"

#include <algorithm>
#include <utility>

namespace {

// The image a control is, if it is one.
class ImageFinder : public ControlVisitor {
public:
    void visitImage(const Image& found) override { image = &found; }
    const Image* image = nullptr;
};

// The range of positions window systems deliver.
std::int32_t screenBound(std::int32_t v) {
    return std::clamp(v, -32768, 32767);
}

} // namespace

PixelRect Form::controlsExtent() const {
    PixelRect extent;
    for (const auto& control : components) {
        if (control->parent() == this) {
            const PixelRect bounds = control->boundsRect();
            extent = {0, 0, std::max(extent.right, bounds.right),
                      std::max(extent.bottom, bounds.bottom)};
        }
    }
    return extent;
}

Control* Form::findComponent(std::string_view name) const {
    for (const auto& control : components) {
        if (control->Name() == name) {
            return control.get();
        }
    }
    return nullptr;
}

void Form::destroyComponent(Control* control) {
    const auto found =
        std::find_if(components.begin(), components.end(),
                     [control](const auto& owned) { return owned.get() == control; });
    if (found == components.end()) {
        return;
    }
    const EventScope event(*this); // the view hears of it, and then it is released
    control->setParent(nullptr);   // repaints what it covered
    if (holder == control) {
        holder = nullptr;
    }
    std::unique_ptr<Control> owned = std::move(*found);
    components.erase(found);
    released.push_back(std::move(owned)); // its handler may still be running
}

std::vector<const Control*> Form::paintedControls() const {
    std::vector<const Control*> shown;
    shown.reserve(components.size());
    for (const auto& control : components) {
        if (control->parent() == this && !control->isWindowed()) {
            shown.push_back(control.get());
        }
    }
    return shown;
}

std::vector<WindowedControl*> Form::windowedControls() const {
    std::vector<WindowedControl*> shown;
    for (const auto& control : components) {
        if (control->parent() == this && control->isWindowed()) {
            shown.push_back(static_cast<WindowedControl*>(control.get()));
        }
    }
    return shown;
}

std::vector<WindowedControl*> Form::tabSequence() const {
    std::vector<WindowedControl*> sequence = windowedControls();
    std::stable_sort(sequence.begin(), sequence.end(),
                     [](const WindowedControl* a, const WindowedControl* b) {
                         return a->TabOrder() < b->TabOrder();
                     });
    return sequence;
}

WindowedControl* Form::firstFocus() const {
    const std::vector<WindowedControl*> sequence = tabSequence();
    return sequence.empty() ? nullptr : sequence.front();
}

void Form::notifyShownChange(const Control& control, bool shown) {
    if (control.isWindowed()) {
        return;
    }
    if (!shown) {
        const auto pending =
            std::find_if(shownChanges.begin(), shownChanges.end(),
                         [&control](const auto& c) { return c.control == &control && c.shown; });
        if (pending != shownChanges.end()) {
            shownChanges.erase(pending); // shown and gone within one event: nobody saw it
            return;
        }
    }
    shownChanges.push_back({&control, shown});
}

// The topmost shown control at a point of the shown area: windowed controls above painted
// ones, and within each layer one created later above one created earlier.
Control* Form::controlAt(std::int32_t x, std::int32_t y) const {
    if (!shownArea.contains(x, y)) {
        return nullptr;
    }
    for (const bool windowed : {true, false}) {
        for (auto it = components.rbegin(); it != components.rend(); ++it) {
            Control* control = it->get();
            if (control->isWindowed() == windowed && control->parent() == this &&
                control->contains(x, y)) {
                return control;
            }
        }
    }
    return nullptr;
}

// Whoever an event at that point goes to: the holder while the left button is held.
Control* Form::receiver(std::int32_t x, std::int32_t y) const {
    return leftHeld ? holder : controlAt(x, y);
}

// A left button that is no longer held although its release never came: the mouse is free
// again. True if so.
bool Form::forgetLostRelease(ShiftState shift) {
    if (!leftHeld || shift.has(ShiftFlag::Left)) {
        return false;
    }
    leftHeld = false;
    holder = nullptr;
    return true;
}

// The answer for an event that goes to target: a windowed control gets it from the front
// end; anything else keeps the platform's own handling from it, as does the middle button
// (no autoscroll or paste) and the right one but on a control with a context menu of its own.
MouseAnswer Form::dispatched(Control* target, MouseButton button, PointerCapture capture) const {
    MouseAnswer answer;
    answer.capture = capture;
    if (target == nullptr || !target->isWindowed()) {
        answer.suppressDefault = true;
        return answer;
    }
    auto* control = static_cast<WindowedControl*>(target);
    answer.target = control;
    answer.suppressDefault = button == MouseButton::Middle ||
                             (button == MouseButton::Right && !control->hasContextMenu());
    return answer;
}

MouseAnswer Form::mousePress(MouseButton button, ShiftState shift, std::int32_t x, std::int32_t y) {
    const EventScope event(*this);
    x = screenBound(x);
    y = screenBound(y);
    // A left press while left is held means its release was lost too.
    PointerCapture capture = PointerCapture::Keep;
    if (forgetLostRelease(shift | heldFlag(button)) || (button == MouseButton::Left && leftHeld)) {
        capture = PointerCapture::Release;
    }
    if (button == MouseButton::Left) {
        leftHeld = false;
        holder = nullptr;
    }
    Control* target = receiver(x, y);
    if (button == MouseButton::Left) {
        leftHeld = true;
        holder = target;
        capture = PointerCapture::Take;
    }
    MouseAnswer answer = dispatched(target, button, capture);
    if (answer.target != nullptr && !answer.suppressDefault) {
        answer.focus = answer.target;
    }
    if (target != nullptr && !target->isWindowed() && target->onMouseDown()) {
        target->onMouseDown()(target, button, shift, x - target->Left(), y - target->Top());
    }
    return answer;
}

MouseAnswer Form::mouseMove(ShiftState shift, std::int32_t x, std::int32_t y) {
    const EventScope event(*this);
    x = screenBound(x);
    y = screenBound(y);
    const PointerCapture capture =
        forgetLostRelease(shift) ? PointerCapture::Release : PointerCapture::Keep;
    Control* target = receiver(x, y);
    const MouseAnswer answer = dispatched(target, MouseButton::Other, capture);
    if (target != nullptr && !target->isWindowed() && target->onMouseMove()) {
        target->onMouseMove()(target, shift, x - target->Left(), y - target->Top());
    }
    return answer;
}

MouseAnswer Form::mouseRelease(MouseButton button, ShiftState shift, std::int32_t x,
                               std::int32_t y) {
    const EventScope event(*this);
    const bool leftReleased = button == MouseButton::Left && leftHeld;
    PointerCapture capture = PointerCapture::Keep;
    if (!leftReleased && forgetLostRelease(shift)) {
        capture = PointerCapture::Release;
    }
    Control* target = receiver(screenBound(x), screenBound(y));
    if (leftReleased) {
        leftHeld = false;
        holder = nullptr;
        capture = PointerCapture::Release;
    }
    return dispatched(target, button, capture);
}

void Form::keyPress(char32_t key) {
    const EventScope event(*this);
    if (keyHandler) {
        keyHandler(key);
    }
}

void Form::endDispatch() {
    if (--dispatchDepth == 0) {
        tellView();
        released.clear();
    }
}

// Tells the view what changed since it was last told, the controls removed meanwhile still
// alive.
void Form::tellView() {
    if (view == nullptr) {
        shownChanges.clear();
        return;
    }
    const std::vector<ShownChange> changes = std::exchange(shownChanges, {});
    for (const ShownChange& change : changes) {
        if (change.shown) {
            view->paintedControlShown(*change.control);
        } else {
            view->paintedControlHidden(*change.control);
        }
    }
    Damage damage = takeDamage();
    if (!damage.windowArea.isEmpty()) {
        view->showDamage(damage);
    }
}

void Form::invalidate(PixelRect area) {
    invalidArea = invalidArea.united(area);
}

Damage Form::takeDamage() {
    for (const auto& control : components) {
        if (control->parent() != this) {
            continue;
        }
        const PixelRect drawn = control->takeDamage();
        if (!drawn.isEmpty()) {
            invalidate(drawn.translated(control->Left(), control->Top()));
        }
    }
    Damage damage;
    damage.windowArea = std::exchange(invalidArea, {});
    if (!damage.windowArea.isEmpty()) {
        damage.images = imageAreas(damage.windowArea);
    }
    return damage;
}

std::vector<ImageArea> Form::imageAreas(PixelRect area) const {
    std::vector<ImageArea> areas;
    for (const Control* control : paintedControls()) {
        ImageFinder finder;
        control->accept(finder);
        const Image* image = finder.image;
        if (image == nullptr || image->surface() == nullptr) {
            continue; // no picture yet: the window shows through
        }
        const PixelRect part = area.intersected(image->boundsRect());
        if (!part.isEmpty()) {
            areas.push_back({image, part.translated(-image->Left(), -image->Top()),
                             image->surface()->isBlank()});
        }
    }
    return areas;
}
