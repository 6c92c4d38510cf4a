/*
 * Implements the FrontEnd calls through the page: text measured by the browser, and its message
 * box.
 */
#include "frontends/web/WebFrontEnd.h"

#include "frontends/web/PageCalls.h"

#include <string>

TextExtent WebFrontEnd::measureText(FontSpec font, std::string_view text) const {
    // string_view need not end in a null, so both the family and the text are copied into strings
    // first.
    pageUseFont(std::string(font.family).c_str(), font.pixelHeight);
    const std::string line(text);
    return {pageTextWidth(line.c_str()), pageTextHeight(line.c_str())};
}

void WebFrontEnd::showMessage(std::string_view text) {
    pageShowMessage(std::string(text).c_str());
}
