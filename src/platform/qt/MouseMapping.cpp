/*
 * Translates Qt's mouse button and modifier flags into the platform's own button and shift-state
 * types that mouse handlers receive.
 */
#include "platform/qt/MouseMapping.h"

MouseButton mouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    // Any button other than left, right and middle, such as a side button, maps to Other.
    default:
        return MouseButton::Other;
    }
}

ShiftState shiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    ShiftState shift;
    // Each held key or button ORs in its flag: Ctrl with the left button held gives Ctrl|Left, and
    // nothing held gives an empty state.
    const auto add = [&shift](bool held, ShiftFlag flag) {
        if (held) {
            shift = shift | flag;
        }
    };
    add(modifiers.testFlag(Qt::ShiftModifier), ShiftFlag::Shift);
    add(modifiers.testFlag(Qt::AltModifier), ShiftFlag::Alt);
    add(modifiers.testFlag(Qt::ControlModifier), ShiftFlag::Ctrl);
    add(buttons.testFlag(Qt::LeftButton), ShiftFlag::Left);
    add(buttons.testFlag(Qt::RightButton), ShiftFlag::Right);
    add(buttons.testFlag(Qt::MiddleButton), ShiftFlag::Middle);
    return shift;
}
