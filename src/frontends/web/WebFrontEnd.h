#pragma once

#include "platform/FrontEnd.h"

// What only the browser gives the window: text measured in the page's font, and the page's own
// modal message box.
class WebFrontEnd : public FrontEnd {
public:
    TextExtent measureText(FontSpec font, std::string_view text) const override;
    void showMessage(std::string_view text) override;
};
