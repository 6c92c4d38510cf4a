/*
 * GDI for the front end: fonts at a given DPI, text measured in a temporary memory DC, and a
 * message box titled after the program's file name.
 */
#include "frontends/win32/Win32FrontEnd.h"

#include "frontends/win32/Utf16.h"

#include <cwctype>
#include <string>

HFONT createFont(FontSpec font, UINT dpi) {
    // MulDiv scales with rounding: 12 pixels at 144 dpi give 12 * 144 / 96 = 18.
    const int height = MulDiv(font.pixelHeight, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
    // A negative height asks for the character height rather than the cell height.
    return CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, toUtf16(font.family).c_str());
}

// Measured at 100 %: the form lays its controls out in unscaled pixels.
TextExtent Win32FrontEnd::measureText(FontSpec font, std::string_view text) const {
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT hFont = createFont(font, USER_DEFAULT_SCREEN_DPI);
    const HGDIOBJ previous = SelectObject(dc, hFont);
    const std::wstring wide = toUtf16(text);
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    DeleteObject(hFont);
    DeleteDC(dc);
    // The width is the text's; the height is the font's, whatever the text.
    return {size.cx, metrics.tmHeight};
}

void Win32FrontEnd::showMessage(std::string_view text) {
    MessageBoxW(owner, toUtf16(text).c_str(), applicationTitle().c_str(), MB_OK);
}

std::wstring applicationTitle() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    // The name is cut after the last slash or backslash and before its first dot, then
    // capitalised: "x.y.exe" gives "X".
    std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
    name = name.substr(0, name.find(L'.'));
    for (std::size_t i = 0; i < name.size(); ++i) {
        name[i] = static_cast<wchar_t>(i == 0 ? std::towupper(name[i]) : std::towlower(name[i]));
    }
    return name;
}
