#pragma once

#include "platform/Control.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class WindowedControl;

// Told of a painted control that comes to be shown on a form (shown true) or stops being
// shown (false).
using ShownChangeHandler = std::function<void(const Control& control, bool shown)>;

// Receives each character typed while the window itself, and none of its controls, has the
// keyboard focus.
using KeyPressHandler = std::function<void(char32_t key)>;

// The font of a window's texts: a family name and a height in pixels.
struct FontSpec {
    std::string_view family;
    std::int32_t pixelHeight = 0;
};

// A window as the program sees it, whatever shows it: its settings, the controls it owns, found
// by name, and the routing of the mouse to them. A front end shows it, feeds it the input and
// repaints what it reports as invalid.
//
// Routing, in client-area coordinates: a press or motion goes to the topmost control under the
// pointer inside the shown area, windowed controls lying above every painted one. A left press
// makes whatever was pressed hold the mouse until the left button is released: meanwhile every
// motion, press and release goes to that control, at positions relative to it that may lie
// outside it. A left press on no control makes the bare window hold the mouse, and then nothing
// receives it. Right and middle presses hold nothing. The form calls the handlers of painted
// controls itself; an event that goes to a windowed control is the front end's to hand to its
// native control.
class Form {
public:
    Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    // Window settings: the caption, the outer frame on the screen, and the font.
    const std::string& Caption() const { return caption; }
    void setCaption(std::string text) { caption = std::move(text); }
    PixelRect frameBounds() const { return frame; }
    void setFrameBounds(PixelRect bounds) { frame = bounds; }
    FontSpec Font() const { return font; }
    void setFont(FontSpec newFont) { font = newFont; }

    // The part of the client area on screen; the rest reaches only a control holding the mouse.
    void setShownArea(PixelRect area) { shownArea = area; }
    // The smallest area from the client area's origin that holds every shown control.
    PixelRect controlsExtent() const;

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

    // The shown painted controls, bottom first.
    std::vector<const Control*> paintedControls() const;
    // The shown windowed controls, in creation order.
    std::vector<WindowedControl*> windowedControls() const;
    // Called as a painted control is shown, once it is among paintedControls(), and as it
    // stops being shown, while it still is among them.
    void setOnShownChange(ShownChangeHandler handler) { shownChange = std::move(handler); }

    // Mouse input in client-area coordinates. Each returns the windowed control the event goes
    // to, for the front end to hand on to its native control, or null when the form has dealt
    // with it (or nothing receives it). Positions are bounded to the 16-bit range in which window
    // systems deliver them, so that no position relative to a control can overflow.
    WindowedControl* mousePress(MouseButton button, ShiftState shift, std::int32_t x,
                                std::int32_t y);
    WindowedControl* mouseMove(ShiftState shift, std::int32_t x, std::int32_t y);
    WindowedControl* mouseRelease(MouseButton button, std::int32_t x, std::int32_t y);
    // True from a left press until its release, also while the bare window holds the mouse.
    bool leftButtonHeld() const { return leftHeld; }
    // The control holding the mouse, or null (also while the bare window holds it).
    const Control* mouseHolder() const { return holder; }

    void setOnKeyPress(KeyPressHandler handler) { keyHandler = std::move(handler); }
    // A character sent to the window itself.
    void keyPress(char32_t key) const;

    // Marks an area of the client area for repainting.
    void invalidate(PixelRect area);
    // What needs repainting since the last call, the drawing done on images included.
    PixelRect takeInvalidArea();

private:
    friend class Control;
    void notifyShownChange(const Control& control, bool shown) const;
    Control* routeTarget(std::int32_t x, std::int32_t y) const;
    Control* receiver(std::int32_t x, std::int32_t y) const;
    static WindowedControl* windowed(Control* control);
    void beginDispatch() { ++dispatchDepth; }
    void endDispatch();

    std::string caption;
    PixelRect frame;
    FontSpec font;
    std::vector<std::unique_ptr<Control>> components;
    std::vector<std::unique_ptr<Control>> released;
    PixelRect shownArea{0, 0, 32768, 32768};
    bool leftHeld = false;
    Control* holder = nullptr;
    int dispatchDepth = 0;
    PixelRect invalidArea;
    ShownChangeHandler shownChange;
    KeyPressHandler keyHandler;
};
