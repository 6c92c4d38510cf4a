#include "platform/Form.h"

#include <algorithm>

namespace {

// The range of positions window systems deliver.
std::int32_t screenBound(std::int32_t v) {
    return std::clamp(v, -32768, 32767);
}

} // namespace

void Form::setClientSize(std::int32_t width, std::int32_t height) {
    clientWidth = width;
    clientHeight = height;
}

void Form::setCoveredAreas(std::vector<PixelRect> areas) {
    coveredAreas = std::move(areas);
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
        if (control->parent() == this) {
            shown.push_back(control.get());
        }
    }
    return shown;
}

void Form::notifyShownChange(const Control& control, bool shown) const {
    if (shownChange) {
        shownChange(control, shown);
    }
}

const Control* Form::controlAt(std::int32_t x, std::int32_t y) const {
    return routeTarget(x, y);
}

Control* Form::routeTarget(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= clientWidth || y >= clientHeight) {
        return nullptr;
    }
    for (const PixelRect& covered : coveredAreas) {
        if (covered.contains(x, y)) {
            return nullptr;
        }
    }
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        Control* control = it->get();
        if (control->parent() == this && control->contains(x, y)) {
            return control;
        }
    }
    return nullptr;
}

void Form::mousePress(MouseButton button, ShiftState shift, std::int32_t x, std::int32_t y) {
    x = screenBound(x);
    y = screenBound(y);
    Control* target = leftHeld ? holder : routeTarget(x, y);
    if (button == MouseButton::Left && !leftHeld) {
        leftHeld = true;
        holder = target;
    }
    if (target == nullptr || !target->onMouseDown()) {
        return;
    }
    beginDispatch();
    target->onMouseDown()(target, button, shift, x - target->Left(), y - target->Top());
    endDispatch();
}

void Form::mouseMove(ShiftState shift, std::int32_t x, std::int32_t y) {
    x = screenBound(x);
    y = screenBound(y);
    Control* target = leftHeld ? holder : routeTarget(x, y);
    if (target == nullptr || !target->onMouseMove()) {
        return;
    }
    beginDispatch();
    target->onMouseMove()(target, shift, x - target->Left(), y - target->Top());
    endDispatch();
}

void Form::mouseRelease(MouseButton button) {
    if (button == MouseButton::Left) {
        leftHeld = false;
        holder = nullptr;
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
