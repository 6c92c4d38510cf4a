#pragma once

#include "platform/Control.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// Told of a control that comes to be shown on a form (shown true) or stops being shown (false).
using ShownChangeHandler = std::function<void(const Control& control, bool shown)>;

// The window's own surface as seen by its painted controls: it owns them, finds them by
// name, paints them in z-order and routes the mouse to them.
//
// Routing: a press or motion goes to the topmost painted control under the pointer, unless
// the point lies outside the client area or under one of the window's windowed controls
// (covered areas), which lie above every painted control. A left press makes whatever was
// pressed hold the mouse until the left button is released: meanwhile every motion and
// every press of another button goes to that control, at positions relative to it that may
// lie outside it. A left press on no control makes the bare window hold the mouse, and then
// nothing receives it. Right and middle presses hold nothing.
class Form {
public:
    Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    void setClientSize(std::int32_t width, std::int32_t height);
    void setCoveredAreas(std::vector<PixelRect> areas);

    // A new control owned by the form; it is shown once its parent is set.
    template <typename T> T& create() {
        auto control = std::make_unique<T>(*this);
        T& created = *control;
        components.push_back(std::move(control));
        return created;
    }
    // The owned control of that name, or null.
    Control* findComponent(std::string_view name) const;
    // Removes the control at once: it is no longer found, painted or routed to. Its memory
    // is released when the mouse event being dispatched, if any, has been handled.
    void destroyComponent(Control* control);

    // The shown controls, bottom first.
    std::vector<const Control*> paintedControls() const;
    // Called as a control is shown, once it is among paintedControls(), and as it stops being
    // shown, while it still is among them.
    void setOnShownChange(ShownChangeHandler handler) { shownChange = std::move(handler); }
    const Control* controlAt(std::int32_t x, std::int32_t y) const;

    // Mouse input in client-area coordinates. Positions are bounded to the 16-bit range in
    // which window systems deliver them, so that no position relative to a control can
    // overflow.
    void mousePress(MouseButton button, ShiftState shift, std::int32_t x, std::int32_t y);
    void mouseMove(ShiftState shift, std::int32_t x, std::int32_t y);
    void mouseRelease(MouseButton button);
    // The control holding the mouse, or null (also while the bare window holds it).
    const Control* mouseHolder() const { return holder; }

    // Marks an area of the client area for repainting.
    void invalidate(PixelRect area);
    // What needs repainting since the last call, the drawing done on images included.
    PixelRect takeInvalidArea();

private:
    friend class Control;
    void notifyShownChange(const Control& control, bool shown) const;
    Control* routeTarget(std::int32_t x, std::int32_t y) const;
    void beginDispatch() { ++dispatchDepth; }
    void endDispatch();

    std::vector<std::unique_ptr<Control>> components;
    std::vector<std::unique_ptr<Control>> released;
    std::vector<PixelRect> coveredAreas;
    std::int32_t clientWidth = 0;
    std::int32_t clientHeight = 0;
    bool leftHeld = false;
    Control* holder = nullptr;
    int dispatchDepth = 0;
    PixelRect invalidArea;
    ShownChangeHandler shownChange;
};
