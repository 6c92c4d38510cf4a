#pragma once

#include "platform/Form.h"
#include "platform/Mouse.h"

#include <cstdint>

// A mouse as a platform reports it to a form: every event carries the buttons held once it
// has happened, and a release can be lost on the way (forgetRelease).
class SimulatedMouse {
public:
    explicit SimulatedMouse(Form& driven) : form(driven) {}

    MouseAnswer press(MouseButton button, std::int32_t x, std::int32_t y) {
        setHeld(button, true);
        return form.mousePress(button, held(), x, y);
    }
    MouseAnswer move(std::int32_t x, std::int32_t y) { return form.mouseMove(held(), x, y); }
    MouseAnswer release(MouseButton button, std::int32_t x, std::int32_t y) {
        setHeld(button, false);
        return form.mouseRelease(button, held(), x, y);
    }
    // The button goes up without the form being told, as when a message box takes the release.
    void forgetRelease(MouseButton button) { setHeld(button, false); }

    ShiftState held() const {
        ShiftState state;
        for (const MouseButton button :
             {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
            if (isHeld[index(button)]) {
                state = state | heldFlag(button);
            }
        }
        return state;
    }

private:
    static int index(MouseButton button) { return static_cast<int>(button); }
    void setHeld(MouseButton button, bool down) {
        if (button != MouseButton::Other) {
            isHeld[index(button)] = down;
        }
    }

    Form& form;
    bool isHeld[3] = {};
};
