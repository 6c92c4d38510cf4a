#pragma once

#include "platform/Form.h"

#include <cstdint>
#include <string_view>

// The size of a line of text, in pixels.
struct TextExtent {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// What only a platform can give a window: measuring text in a font, and the message box.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // The size of one line of text, in UTF-8, in that font.
    virtual TextExtent measureText(FontSpec font, std::string_view text) const = 0;
    // A modal box captioned with the application's title, without icon, with the text, in
    // UTF-8, and one OK button that is both the default and the cancel button. Returns once the
    // user has closed it.
    virtual void showMessage(std::string_view text) = 0;
};
