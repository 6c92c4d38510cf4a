#pragma once

#include "platform/Mouse.h"

#include <string>

// A button's one-letter name in the logs tests compare.
inline std::string buttonName(MouseButton button) {
    switch (button) {
    case MouseButton::Left:
        return "L";
    case MouseButton::Right:
        return "R";
    case MouseButton::Middle:
        return "M";
    case MouseButton::Other:
        return "O";
    }
    return "?";
}
