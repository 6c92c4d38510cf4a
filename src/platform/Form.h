#pragma once

#include "platform/Control.h"
#include "platform/FormView.h"
#include "platform/Keys.h"
#include "platform/Mouse.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FormView;
class WindowedControl;

// Receives each character typed while the window itself, and none of its controls, has the
// keyboard focus.
using KeyPressHandler = std::function<void(char32_t key)>;

// The font of a window's texts: a family name and a height in pixels.
struct FontSpec {
    std::string_view family;
    std::int32_t pixelHeight = 0;
};

// A window as the program sees it, whatever shows it: its settings, the controls it owns, found
// by name, the routing of the mouse to them, the meaning of keys, the tab sequence, and what
// to repaint. A front end shows it, hands it the platform's input and applies its answers;
// after each event the form tells the front end's FormView what changed.
//
// Routing, in client-area coordinates: a press or motion goes to the topmost control under the
// pointer inside the shown area, windowed controls lying above every painted one. A left press
// makes whatever was pressed hold the mouse until the left button is released: meanwhile every
// motion, press and release goes to that control, at positions relative to it that may lie
// outside it. A left press on no control makes the bare window hold the mouse, and then nothing
// receives it. Right and middle presses hold nothing. The form calls the handlers of painted
// controls itself; an event that goes to a windowed control is the front end's to hand to its
// native control. A left release the platform never delivered (a drag that left the window, a
// message box that took it) is recognised from the buttons held at the next event.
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
    // is released once the event being handled, if any, has been, and the view told.
    void destroyComponent(Control* control);

    // The shown painted controls, bottom first.
    std::vector<const Control*> paintedControls() const;
    // The shown windowed controls, in creation order.
    std::vector<WindowedControl*> windowedControls() const;
    // The windowed controls in the order Tab moves the focus through them; the first one gets
    // the focus when the window is first activated.
    std::vector<WindowedControl*> tabSequence() const;
    WindowedControl* firstFocus() const;

    // The front end's view, told of changes after each event; null for none. It must outlive
    // the form or be unset first.
    void setView(FormView* newView) { view = newView; }

    // Mouse input in client-area coordinates, with the modifier keys and the buttons held once
    // the event has happened (a press's own button among them, a release's not). Positions are
    // bounded to the 16-bit range in which window systems deliver them, so that no position
    // relative to a control can overflow.
    MouseAnswer mousePress(MouseButton button, ShiftState shift, std::int32_t x, std::int32_t y);
    MouseAnswer mouseMove(ShiftState shift, std::int32_t x, std::int32_t y);
    MouseAnswer mouseRelease(MouseButton button, ShiftState shift, std::int32_t x, std::int32_t y);
    // True from a left press until its release, also while the bare window holds the mouse.
    bool leftButtonHeld() const { return leftHeld; }
    // The control holding the mouse, or null (also while the bare window holds it).
    const Control* mouseHolder() const { return holder; }
    // The topmost shown control at a point of the client area, as a press there would find it.
    Control* controlAt(std::int32_t x, std::int32_t y) const;

    // A key pressed while the windowed control has the keyboard focus: Tab and Shift+Tab move
    // the focus along the tab sequence; Enter and Space click a button; the arrows, Page Up and
    // Down, Home and End move a scroll bar. A key with Alt, Ctrl or Meta held is left to the
    // platform.
    KeyAnswer keyDown(WindowedControl& focused, KeyStroke stroke);
    void setOnKeyPress(KeyPressHandler handler) { keyHandler = std::move(handler); }
    // A character sent to the window itself.
    void keyPress(char32_t key);

    // Marks an area of the client area for repainting.
    void invalidate(PixelRect area);
    // What needs repainting since the last call, the drawing done on images included; the view
    // is given it after each event.
    Damage takeDamage();
    // The shown images within an area of the client area, each with its part there.
    std::vector<ImageArea> imageAreas(PixelRect area) const;

    // Held while an event is handled, by the form's own entry points and by a windowed
    // control's user actions: once the outermost one ends, the view is told what changed.
    class EventScope {
    public:
        explicit EventScope(Form& handling) : form(handling) { ++form.dispatchDepth; }
        ~EventScope() { form.endDispatch(); }
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

    private:
        Form& form;
    };

private:
    friend class Control;
    struct ShownChange {
        const Control* control;
        bool shown;
    };
    void notifyShownChange(const Control& control, bool shown);
    Control* receiver(std::int32_t x, std::int32_t y) const;
    bool forgetLostRelease(ShiftState shift);
    MouseAnswer dispatched(Control* target, MouseButton button, PointerCapture capture) const;
    void endDispatch();
    void tellView();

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
    std::vector<ShownChange> shownChanges;
    FormView* view = nullptr;
    KeyPressHandler keyHandler;
};
