#pragma once

#include "frontends/win32/DisplayScale.h"
#include "platform/FormView.h"
#include "platform/Keys.h"
#include "platform/Mouse.h"

#include <map>
#include <memory>
#include <windows.h>

class ClientAccessible;
class Form;
class Image;
class NativeControls;
class WindowedControl;
class Win32FrontEnd;

// Shows a form as a top-level window: the painted controls drawn in WM_PAINT, each image from
// a DIB section of its own; a native child for each windowed control; the mouse and the keys
// handed to the form, whose answers it applies; all at the scale of the window's display.
class FormWindow final : public FormView {
public:
    FormWindow(Form& form, Win32FrontEnd& frontEnd);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND handle() const { return window; }
    // Shows the window where the form's frame lies, maximised when the work area is too
    // small for it, with the keyboard focus on the form's first control.
    void show();

    void paintedControlShown(const Control& control) override;
    void paintedControlHidden(const Control& control) override;
    void showDamage(const Damage& damage) override;

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A mouse message, from the window itself or from a child, at a point of the client area:
    // handed to the form, and to the native child it names.
    void mouse(UINT message, WPARAM wParam, POINT at);
    void applyFocus(const WindowedControl* control);
    bool childMessage(WindowedControl& control, HWND child, UINT message, WPARAM wParam,
                      LPARAM lParam);
    void paint();
    void paintImage(HDC dc, const ImageArea& part);

    struct Dib {
        HBITMAP bitmap = nullptr;
        std::uint8_t* bits = nullptr;
        std::int32_t stride = 0;
    };
    Dib& dibOf(const Image& image);

    Form& form;
    Win32FrontEnd& frontEnd;
    HWND window = nullptr;
    DisplayScale scale;
    HFONT font = nullptr;
    std::unique_ptr<NativeControls> natives;
    std::map<const Control*, Dib> dibs;
    // Made once assistive technology first asks for it.
    ClientAccessible* accessible = nullptr;
    // A character that follows a key the form kept from its control.
    bool dropNextCharacter = false;
    // The first half of a character beyond the 16-bit range, until its second comes.
    wchar_t highSurrogate = 0;
};
