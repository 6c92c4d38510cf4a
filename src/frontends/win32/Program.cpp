/*
 * Registers the standard control classes, builds the front end, the form and its window, shows it
 * and runs the message loop until it ends, returning the exit code.
 */
#include "frontends/win32/FormWindow.h"
#include "frontends/win32/Win32FrontEnd.h"
#include "window/Main.h"

#include <commctrl.h>
#include <windows.h>

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    Win32FrontEnd frontEnd;
    TForm1 form(frontEnd);
    // Form1 points at the form only while it lives.
    Form1 = &form;
    FormWindow window(form, frontEnd);
    window.show();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    Form1 = nullptr;
    return static_cast<int>(message.wParam);
}
