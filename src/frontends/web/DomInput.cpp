/*
 * Converts the page's DOM pointer and key numbers into the core's MouseButton, ShiftState and
 * KeyStroke. DOM numbers a pressed button one way and the held-buttons mask another, so domButton
 * and domBit keep two separate tables for the same button numbers. domShift folds the modifier
 * bits and the held buttons into one ShiftState. domHeld tells whether the button named in a move
 * event is down.
 */
#include "frontends/web/DomInput.h"

#include <utility>

namespace {

// True when the Modifier's bit is set; for example, modifiers 5 holds Shift (1) and Ctrl (4) but
// not Alt (2).
bool has(std::int32_t modifiers, Modifier key) {
    return (modifiers & static_cast<std::int32_t>(key)) != 0;
}

// The bit of a DOM button among the DOM buttons held, 0 for none.
std::int32_t domBit(std::int32_t button) {
    // The button number and its mask bit differ: middle is button 1 but bit 4, and right is button
    // 2 but bit 2.
    switch (button) {
    case 0:
        return 1;
    case 1:
        return 4;
    case 2:
        return 2;
    default:
        return 0;
    }
}

} // namespace

MouseButton domButton(std::int32_t button) {
    switch (button) {
    case 0:
        return MouseButton::Left;
    case 1:
        return MouseButton::Middle;
    case 2:
        return MouseButton::Right;
    default:
        return MouseButton::Other;
    }
}

ShiftState domShift(std::int32_t buttons, std::int32_t modifiers) {
    ShiftState state;
    for (const auto& [held, flag] : {std::pair{has(modifiers, Modifier::Shift), ShiftFlag::Shift},
                                     {has(modifiers, Modifier::Alt), ShiftFlag::Alt},
                                     {has(modifiers, Modifier::Ctrl), ShiftFlag::Ctrl},
                                     {(buttons & 1) != 0, ShiftFlag::Left},
                                     {(buttons & 2) != 0, ShiftFlag::Right},
                                     {(buttons & 4) != 0, ShiftFlag::Middle}}) {
        if (held) {
            state = state | flag;
        }
    }
    return state;
}

KeyStroke domKeyStroke(std::int32_t key, std::int32_t modifiers) {
    // Negative indices and indices at or past Key::Other become Key::Other, so a stray number from
    // the page can never cast to an undefined Key.
    const bool known = key >= 0 && key < static_cast<std::int32_t>(Key::Other);
    return {known ? static_cast<Key>(key) : Key::Other, has(modifiers, Modifier::Shift),
            has(modifiers, Modifier::Alt), has(modifiers, Modifier::Ctrl),
            has(modifiers, Modifier::Meta)};
}

// For example, button 2 (right) with buttons 3 (left and right) finds bit 2 set and gives true; an
// unknown button gives bit 0, so always false.
bool domHeld(std::int32_t button, std::int32_t buttons) {
    return (buttons & domBit(button)) != 0;
}
