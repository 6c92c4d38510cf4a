#pragma once

#include <cstdint>

class WindowedControl;

// The mouse button of a press or release.
enum class MouseButton { Left, Right, Middle, Other };

// Modifier keys and buttons held during a mouse event, and the double-click flag.
enum class ShiftFlag : std::uint8_t {
    Shift = 1 << 0,
    Alt = 1 << 1,
    Ctrl = 1 << 2,
    Left = 1 << 3,
    Right = 1 << 4,
    Middle = 1 << 5,
    Double = 1 << 6,
};

class ShiftState {
public:
    constexpr ShiftState() = default;
    constexpr ShiftState(ShiftFlag flag) : bits(static_cast<std::uint8_t>(flag)) {}

    constexpr bool has(ShiftFlag flag) const {
        return (bits & static_cast<std::uint8_t>(flag)) != 0;
    }
    constexpr ShiftState operator|(ShiftState other) const { return fromBits(bits | other.bits); }
    constexpr bool operator==(const ShiftState&) const = default;

private:
    static constexpr ShiftState fromBits(int value) {
        ShiftState s;
        s.bits = static_cast<std::uint8_t>(value);
        return s;
    }
    std::uint8_t bits = 0;
};

// The flag of a button held, none for MouseButton::Other.
constexpr ShiftState heldFlag(MouseButton button) {
    switch (button) {
    case MouseButton::Left:
        return ShiftFlag::Left;
    case MouseButton::Right:
        return ShiftFlag::Right;
    case MouseButton::Middle:
        return ShiftFlag::Middle;
    case MouseButton::Other:
        break;
    }
    return {};
}

// What the front end does with the platform's pointer grab after a mouse event.
enum class PointerCapture {
    Keep,    // leave it as it is
    Take,    // grab the pointer for the target, or for the window's own surface without one
    Release, // let it go
};

// The form's answer to one mouse event: all that a front end applies, and nothing more.
struct MouseAnswer {
    // The windowed control whose native control gets the event, or null when the form has
    // dealt with it or nothing receives it.
    WindowedControl* target = nullptr;
    PointerCapture capture = PointerCapture::Keep;
    // The windowed control a press gives the keyboard focus to, or null.
    WindowedControl* focus = nullptr;
    // Whether the platform's own action for the event is kept from happening: focus,
    // selection, autoscroll, paste, a context menu or scrolling the page.
    bool suppressDefault = false;

    constexpr bool operator==(const MouseAnswer&) const = default;
};
