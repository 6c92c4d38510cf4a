#include "platform/Form.h"

#include "platform/WindowedControl.h"

#include <algorithm>

namespace {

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
    control->setParent(nullptr); // repaints what it covered
    if (holder == control) {
        holder = nullptr;
    }
    std::unique_ptr<Control> owned = std::move(*found);
    components.erase(found);
    if (dispatchDepth > 0) {
        released.push_back(std::move(owned)); // its handler may still be running
    }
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

void Form::notifyShownChange(const Control& control, bool shown) const {
    if (shownChange && !control.isWindowed()) {
        shownChange(control, shown);
    }
}

// The topmost shown control at a point of the shown area: windowed controls above painted
// ones, and within each layer one created later above one created earlier.
Control* Form::routeTarget(std::int32_t x, std::int32_t y) const {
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
    return leftHeld ? holder : routeTarget(x, y);
}

WindowedControl* Form::windowed(Control* control) {
    return control != nullptr && control->isWindowed() ? static_cast<WindowedControl*>(control)
                                                       : nullptr;
}

WindowedControl* Form::mousePress(MouseButton button, ShiftState shift, std::int32_t x,
                                  std::int32_t y) {
    x = screenBound(x);
    y = screenBound(y);
    Control* target = receiver(x, y);
    if (button == MouseButton::Left && !leftHeld) {
        leftHeld = true;
        holder = target;
    }
    if (target == nullptr || target->isWindowed()) {
        return windowed(target);
    }
    if (target->onMouseDown()) {
        beginDispatch();
        target->onMouseDown()(target, button, shift, x - target->Left(), y - target->Top());
        endDispatch();
    }
    return nullptr;
}

WindowedControl* Form::mouseMove(ShiftState shift, std::int32_t x, std::int32_t y) {
    x = screenBound(x);
    y = screenBound(y);
    Control* target = receiver(x, y);
    if (target == nullptr || target->isWindowed()) {
        return windowed(target);
    }
    if (target->onMouseMove()) {
        beginDispatch();
        target->onMouseMove()(target, shift, x - target->Left(), y - target->Top());
        endDispatch();
    }
    return nullptr;
}

WindowedControl* Form::mouseRelease(MouseButton button, std::int32_t x, std::int32_t y) {
    Control* target = receiver(screenBound(x), screenBound(y));
    if (button == MouseButton::Left) {
        leftHeld = false;
        holder = nullptr;
    }
    return windowed(target);
}

void Form::keyPress(char32_t key) const {
    if (keyHandler) {
        keyHandler(key);
    }
}

void Form::endDispatch() {
    if (--dispatchDepth == 0) {
        released.clear();
    }
}

void Form::invalidate(PixelRect area) {
    invalidArea = invalidArea.united(area);
}

PixelRect Form::takeInvalidArea() {
    for (const auto& control : components) {
        if (control->parent() != this) {
            continue;
        }
        const PixelRect damage = control->takeDamage();
        if (!damage.isEmpty()) {
            invalidate(damage.translated(control->Left(), control->Top()));
        }
    }
    const PixelRect taken = invalidArea;
    invalidArea = {};
    return taken;
}
