#pragma once

#include "platform/PixelRect.h"

#include <cstdint>
#include <windows.h>

// The display's scale: the form lays out in pixels at 100 % (96 dots per inch); the window
// shows them at its display's dots per inch, a whole number of device pixels for each at whole
// scales.
struct DisplayScale {
    UINT dpi = USER_DEFAULT_SCREEN_DPI;

    std::int32_t toDevice(std::int32_t v) const {
        return static_cast<std::int32_t>(static_cast<std::int64_t>(v) * dpi /
                                         USER_DEFAULT_SCREEN_DPI);
    }
    // The form's pixel that holds a device pixel.
    std::int32_t toForm(std::int32_t v) const {
        const std::int64_t scaled = static_cast<std::int64_t>(v) * USER_DEFAULT_SCREEN_DPI;
        const std::int64_t quotient = scaled / dpi;
        return static_cast<std::int32_t>(quotient * dpi > scaled ? quotient - 1 : quotient);
    }
    // The form's pixels that a device area touches, and the device pixels of a form's area.
    PixelRect toForm(const PixelRect& r) const {
        return {toForm(r.left), toForm(r.top), toForm(r.right - 1) + 1, toForm(r.bottom - 1) + 1};
    }
    PixelRect toDevice(const PixelRect& r) const {
        return {toDevice(r.left), toDevice(r.top), toDevice(r.right), toDevice(r.bottom)};
    }
};
