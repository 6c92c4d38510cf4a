#pragma once

#include "platform/Keys.h"
#include "platform/Mouse.h"

#include <cstdint>

// The browser's input as the core takes it, converted here and nowhere else: a pointer event's
// button and buttons as the DOM numbers them (0 left, 1 middle, 2 right; bits 1 left, 2 right,
// 4 middle), the modifier keys as the page packs them (Modifier bits), and a key as its index
// in the page's list of key names, which follows Key.
enum class Modifier : std::int32_t { Shift = 1, Alt = 2, Ctrl = 4, Meta = 8 };

MouseButton domButton(std::int32_t button);
ShiftState domShift(std::int32_t buttons, std::int32_t modifiers);
KeyStroke domKeyStroke(std::int32_t key, std::int32_t modifiers);
// Whether the DOM button is among the DOM buttons held.
bool domHeld(std::int32_t button, std::int32_t buttons);
