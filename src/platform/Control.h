#pragma once

#include "platform/Mouse.h"
#include "platform/PixelRect.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

class ControlVisitor;
class Form;
class Control;

using MouseDownHandler = std::function<void(Control* sender, MouseButton button, ShiftState shift,
                                            std::int32_t x, std::int32_t y)>;
using MouseMoveHandler =
    std::function<void(Control* sender, ShiftState shift, std::int32_t x, std::int32_t y)>;

// A control of a form: a name, bounds in the form's client area and optional mouse handlers.
// It is shown and receives the mouse once its parent is set. Painted controls are drawn on the
// form's own surface, one created later above one created earlier; windowed controls are
// windows of their own and lie above every painted one.
class Control {
public:
    enum class Layer { Painted, Windowed };

    explicit Control(Form& owner, Layer layer = Layer::Painted);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& owner() const { return owningForm; }
    bool isWindowed() const { return layer == Layer::Windowed; }
    Form* parent() const { return parentForm; }
    void setParent(Form* form);

    const std::string& Name() const { return controlName; }
    void setName(std::string name) { controlName = std::move(name); }

    // What assistive technology calls the control, in UTF-8; empty for its caption (spokenName).
    const std::string& accessibleName() const { return spokenName; }
    void setAccessibleName(std::string name) { spokenName = std::move(name); }

    std::int32_t Left() const { return bounds.left; }
    std::int32_t Top() const { return bounds.top; }
    std::int32_t Width() const { return bounds.right - bounds.left; }
    std::int32_t Height() const { return bounds.bottom - bounds.top; }
    // The control's area in the form's client area.
    PixelRect boundsRect() const { return bounds; }
    void setBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);

    bool contains(std::int32_t x, std::int32_t y) const;

    void setOnMouseDown(MouseDownHandler handler) { mouseDown = std::move(handler); }
    void setOnMouseMove(MouseMoveHandler handler) { mouseMove = std::move(handler); }
    const MouseDownHandler& onMouseDown() const { return mouseDown; }
    const MouseMoveHandler& onMouseMove() const { return mouseMove; }

    // Calls the visitor's member for the control's kind.
    virtual void accept(ControlVisitor& visitor) const = 0;
    // The area drawn on since the last call, in the control's own coordinates, then forgets
    // it; empty for a control nothing draws on.
    virtual PixelRect takeDamage() { return {}; }

protected:
    // Asks the form to repaint the control's area.
    void invalidate() const;

private:
    Form& owningForm;
    Layer layer;
    Form* parentForm = nullptr;
    std::string controlName;
    std::string spokenName;
    PixelRect bounds;
    MouseDownHandler mouseDown;
    MouseMoveHandler mouseMove;
};
