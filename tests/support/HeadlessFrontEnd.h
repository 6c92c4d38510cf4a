#pragma once

#include "platform/FrontEnd.h"

#include <string>
#include <vector>

// A front end without any window system, for driving TForm1 in plain C++: text measures as a
// fixed-pitch font of 6 x 13 pixels a character (UTF-8 continuation bytes take no room), and
// message boxes are kept instead of shown.
class HeadlessFrontEnd : public FrontEnd {
public:
    TextExtent measureText(FontSpec /*font*/, std::string_view text) const override {
        std::int32_t characters = 0;
        for (const char c : text) {
            characters += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 1;
        }
        return {6 * characters, 13};
    }

    void showMessage(std::string_view text) override { messages.emplace_back(text); }

    std::vector<std::string> messages;
};
