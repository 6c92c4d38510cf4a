// Writes the window's layout, as Form1Layout.h states it, to standard output as JSON: the
// caption and each control's name, class, bounds, text and tab order, for the page's tests.
#include "window/Form1Layout.h"

#include <cstdio>
#include <string_view>

namespace {

std::string_view className(ControlClass kind) {
    switch (kind) {
    case ControlClass::Image:
        return "Image";
    case ControlClass::Label:
        return "Label";
    case ControlClass::Button:
        return "Button";
    case ControlClass::ScrollBar:
        return "ScrollBar";
    case ControlClass::Edit:
        return "Edit";
    }
    return "";
}

// A JSON string: the text in quotes, with quotes and backslashes escaped (the texts hold no
// control characters).
void putString(std::string_view text) {
    std::putchar('"');
    for (char c : text) {
        if (c == '"' || c == '\\') {
            std::putchar('\\');
        }
        std::putchar(c);
    }
    std::putchar('"');
}

} // namespace

int main() {
    std::fputs("{\"caption\": ", stdout);
    putString(Form1Caption);
    std::fputs(",\n \"controls\": {", stdout);
    const char* separator = "\n  ";
    for (const ControlLayout& control : Form1Controls) {
        std::fputs(separator, stdout);
        putString(control.name);
        std::fputs(": {\"class\": ", stdout);
        putString(className(control.kind));
        std::printf(", \"left\": %d, \"top\": %d, \"width\": %d, \"height\": %d, \"text\": ",
                    control.left, control.top, control.width, control.height);
        putString(control.text);
        std::printf(", \"tabOrder\": %d}", control.tabOrder);
        separator = ",\n  ";
    }
    std::fputs("\n }\n}\n", stdout);
}
