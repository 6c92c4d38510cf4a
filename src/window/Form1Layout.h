#pragma once

#include "platform/Form.h"
#include "platform/PixelRect.h"

#include <array>
#include <cstdint>
#include <string_view>

// The window's settings: its caption, its outer frame on the screen (left, top, width 1467,
// height 974) and the font of its texts, "MS Sans Serif" 11 pixels high (8 points at 96 pixels
// per inch), for which a front end takes any sans-serif of that size where it is missing.
inline constexpr std::string_view Form1Caption = "Form1";
inline constexpr PixelRect Form1Frame{115, 160, 115 + 1467, 160 + 974};
inline constexpr FontSpec Form1Font{"MS Sans Serif", 11};

// The classes of the window's controls: painted on its own surface (Image, Label) or windows
// of their own (Button, ScrollBar, Edit).
enum class ControlClass { Image, Label, Button, ScrollBar, Edit };

// The handlers of TForm1 that the layout binds; each one's name tells the control and event.
enum class Handler { None, Image1MouseDown, Image1MouseMove, Button3Click, ScrollBar1Change };

// One control of the window: name, class, bounds in the client area, caption or text, the
// handlers of its events and, for a windowed control, its place in the tab order. A label
// sizes itself to its caption; its width and height here are that size in the designed font.
struct ControlLayout {
    std::string_view name;
    ControlClass kind;
    std::int32_t left;
    std::int32_t top;
    std::int32_t width;
    std::int32_t height;
    std::string_view text = {};
    std::array<Handler, 2> handlers = {};
    std::int32_t tabOrder = 0;
};

inline constexpr std::string_view Label5Caption =
    "Clicken Sie mit der linken Maustaste in das weiße Feld an die Stellen, wo die Pyramiden "
    "sind und anschließend mit der rechten Maustaste clicken um den Startpunkt der Suche "
    "festzulegen.";

// The controls of TForm1, in creation order: among the painted ones a later one lies above an
// earlier one, and the windowed ones lie above all of them. The window is built from this
// table.
// clang-format off
inline constexpr std::array<ControlLayout, 8> Form1Controls{{
    // name, class, left, top, width, height, caption or text, handlers, tab order
    {"Image1",     ControlClass::Image,        0,  72, 1409, 817, {},
                   {Handler::Image1MouseDown, Handler::Image1MouseMove}},
    {"Label1",     ControlClass::Label,       24,  24,    6,  13, "1"},
    {"Label2",     ControlClass::Label,       16,   8,   89,  13, "Anzahl der Schritte"},
    {"Label3",     ControlClass::Label,      488,  24,   42,  13, "1000000"},
    {"Label5",     ControlClass::Label,        8, 896,  884,  13, Label5Caption},
    {"Button3",    ControlClass::Button,     544,   8,  217,  25, "Grab suchen",
                   {Handler::Button3Click}, 0},
    {"ScrollBar1", ControlClass::ScrollBar,   48,  24,  433,  16, {},
                   {Handler::ScrollBar1Change}, 1},
    {"Edit1",      ControlClass::Edit,       184,  48,  121,  21, "1", {}, 2},
}};
// clang-format on
