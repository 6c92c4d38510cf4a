#pragma once

#include "frontends/win32/DisplayScale.h"

#include <functional>
#include <map>
#include <windows.h>

class Form;
class WindowedControl;

// A native child window for each windowed control of the form, BUTTON, SCROLLBAR or EDIT,
// following the control's state, and what the user does with it handed back to the control.
// The children's mouse and key messages go to the window's handlers first (subclassing), so
// that the form decides where they go.
class NativeControls {
public:
    // Called with a child's message before the child sees it; returns whether the child
    // is to see it.
    using Filter = std::function<bool(WindowedControl& control, HWND child, UINT message,
                                      WPARAM wParam, LPARAM lParam)>;

    NativeControls(Form& form, HWND parent, HFONT font, const DisplayScale& scale, Filter filter);
    ~NativeControls();
    NativeControls(const NativeControls&) = delete;
    NativeControls& operator=(const NativeControls&) = delete;

    // Places the children anew at the display's scale, in that font.
    void relayout(HFONT font);

    HWND handleOf(const WindowedControl* control) const;
    WindowedControl* controlOf(HWND child) const;

    // The parent's WM_COMMAND and WM_HSCROLL from a child; false for a message of none.
    bool command(HWND child, WORD code);
    bool scroll(HWND child, WORD code);

    // Lets the child handle a message itself.
    LRESULT passOn(HWND child, UINT message, WPARAM wParam, LPARAM lParam) const;

private:
    static LRESULT CALLBACK childProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
    void follow(WindowedControl& control, HWND child);

    Form& form;
    const DisplayScale& scale;
    Filter filter;
    std::map<const WindowedControl*, HWND> children;
    std::map<HWND, WindowedControl*> controls;
    std::map<HWND, WNDPROC> nativeProcs;
    // While the program sets an edit box's text, the change it reports is its own.
    bool settingText = false;
};
