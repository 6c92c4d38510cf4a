#pragma once

#include "platform/Mouse.h"

#include <Qt>

MouseButton mouseButton(Qt::MouseButton button);
// The modifier keys and the mouse buttons held, as a mouse handler sees them.
ShiftState shiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
