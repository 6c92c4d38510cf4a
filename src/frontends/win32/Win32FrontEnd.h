#pragma once

#include "platform/FrontEnd.h"

#include <windows.h>

// The font of the form's texts at a display's dots per inch; the caller deletes it.
HFONT createFont(FontSpec font, UINT dpi);

// What only Windows gives the window: text measured with GDI in the form's font, and the
// message box, owned by the window once there is one.
class Win32FrontEnd : public FrontEnd {
public:
    TextExtent measureText(FontSpec font, std::string_view text) const override;
    void showMessage(std::string_view text) override;

    void setOwner(HWND window) { owner = window; }

private:
    HWND owner = nullptr;
};

// The application's title, from the name it was started by: "grabsuche.exe" gives
// "Grabsuche".
std::wstring applicationTitle();
