/*
 * Shows a Form in a top-level Win32 window and turns the window's messages into the form's calls.
 * The constructor creates the window, stores `this` in its user data and only then installs
 * windowProc; the display's scale, the font and NativeControls follow. Mouse messages, whether on
 * the window itself or on a native child (through childMessage), all go through mouse(). mouse()
 * converts device pixels to form pixels, asks the form what to do, and applies the focus, capture
 * and pass-on it answers. Painting fills the bare background, then draws the painted controls
 * bottom first, with images drawn from DIB sections cached per image in dibs. The accessible
 * object is made on the first WM_GETOBJECT for the client area and is disconnected and released by
 * the destructor.
 */
#include "frontends/win32/FormWindow.h"

#include "frontends/win32/ClientAccessible.h"
#include "frontends/win32/NativeControls.h"
#include "frontends/win32/Utf16.h"
#include "frontends/win32/Win32FrontEnd.h"
#include "platform/ControlVisitor.h"
#include "platform/DrawingSurface.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "platform/WindowedControl.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <windowsx.h>

namespace {

// Registered with DefWindowProcW as its procedure, so the messages sent while CreateWindowExW runs
// get default handling until the constructor installs windowProc.
constexpr wchar_t WindowClass[] = L"grabsuche.Form";

RECT toRect(const PixelRect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

PixelRect toPixelRect(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// Paints the labels and shapes with GDI, in the window's font and colours, at the display's
// scale.
class GdiControlPainter : public ControlVisitor {
public:
    // The device context and font are borrowed: the painter never frees them.
    GdiControlPainter(HDC dc, HFONT font, const DisplayScale& displayScale)
        : target(dc), labelFont(font), scale(displayScale) {}

    void visitLabel(const Label& label) override {
        // The background is filled first, so that text drawn transparently replaces the old text
        // rather than overlaying it.
        RECT bounds = toRect(scale.toDevice(label.boundsRect()));
        FillRect(target, &bounds, GetSysColorBrush(COLOR_BTNFACE));
        // The previous font is put back after drawing, so the device context is left as BeginPaint
        // gave it.
        const HGDIOBJ previous = SelectObject(target, labelFont);
        SetBkMode(target, TRANSPARENT);
        SetTextColor(target, GetSysColor(COLOR_WINDOWTEXT));
        const std::wstring text = toUtf16(label.Caption());
        DrawTextW(target, text.c_str(), static_cast<int>(text.size()), &bounds,
                  DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(target, previous);
    }

    void visitShape(const Shape& shape) override {
        // A black outline on the outermost pixels around a white inside.
        RECT bounds = toRect(scale.toDevice(shape.boundsRect()));
        FillRect(target, &bounds, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        // The outline is one form pixel, scaled with truncation: at 144 dpi it is 1 * 144 / 96 = 1
        // device pixel, at 192 dpi it is 2. A 10 × 10 shape at 192 dpi is then a 20 × 20 black
        // square with a 16 × 16 white inside.
        const int outline = scale.toDevice(1);
        InflateRect(&bounds, -outline, -outline);
        FillRect(target, &bounds, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }

private:
    HDC target;
    HFONT labelFont;
    const DisplayScale& scale;
};

// Down, double-click and up messages all map to their button. Every other message, WM_MOUSEMOVE
// included, gives nullopt, which isMouseMessage relies on.
std::optional<MouseButton> pressedButton(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
        return MouseButton::Left;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
        return MouseButton::Right;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_MBUTTONUP:
        return MouseButton::Middle;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK:
    case WM_XBUTTONUP:
        return MouseButton::Other;
    default:
        return std::nullopt;
    }
}

bool isMouseMessage(UINT message) {
    return message == WM_MOUSEMOVE || pressedButton(message).has_value();
}

bool isRelease(UINT message) {
    return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP ||
           message == WM_XBUTTONUP;
}

bool isDoubleClick(UINT message) {
    return message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK ||
           message == WM_MBUTTONDBLCLK || message == WM_XBUTTONDBLCLK;
}

bool keyHeld(int virtualKey) {
    // GetKeyState's high bit, and so a negative result, means the key was down as of the message
    // being handled.
    return GetKeyState(virtualKey) < 0;
}

// The modifier keys and the buttons held, as the message reports them: a press's own button
// among them, a release's not.
ShiftState shiftState(UINT message, WPARAM wParam) {
    ShiftState shift;
    const auto add = [&shift](bool held, ShiftFlag flag) {
        if (held) {
            shift = shift | flag;
        }
    };
    add((wParam & MK_SHIFT) != 0, ShiftFlag::Shift);
    // Mouse messages carry no Alt flag in wParam, so Alt is read from the key state.
    add(keyHeld(VK_MENU), ShiftFlag::Alt);
    add((wParam & MK_CONTROL) != 0, ShiftFlag::Ctrl);
    add((wParam & MK_LBUTTON) != 0, ShiftFlag::Left);
    add((wParam & MK_RBUTTON) != 0, ShiftFlag::Right);
    add((wParam & MK_MBUTTON) != 0, ShiftFlag::Middle);
    // Double is set only for the double-click messages, which arrive only because the class has
    // CS_DBLCLKS.
    add(isDoubleClick(message), ShiftFlag::Double);
    return shift;
}

Key keyOf(WPARAM virtualKey) {
    switch (virtualKey) {
    case VK_LEFT:
        return Key::Left;
    case VK_RIGHT:
        return Key::Right;
    case VK_UP:
        return Key::Up;
    case VK_DOWN:
        return Key::Down;
    case VK_PRIOR:
        return Key::PageUp;
    case VK_NEXT:
        return Key::PageDown;
    case VK_HOME:
        return Key::Home;
    case VK_END:
        return Key::End;
    case VK_TAB:
        return Key::Tab;
    case VK_RETURN:
        return Key::Enter;
    case VK_SPACE:
        return Key::Space;
    default:
        // Any key not listed here is reported as Key::Other.
        return Key::Other;
    }
}

KeyStroke keyStroke(WPARAM virtualKey) {
    // Every modifier is read from the key state. Meta is set if either Windows key is held.
    return {.key = keyOf(virtualKey),
            .shift = keyHeld(VK_SHIFT),
            .alt = keyHeld(VK_MENU),
            .ctrl = keyHeld(VK_CONTROL),
            .meta = keyHeld(VK_LWIN) || keyHeld(VK_RWIN)};
}

POINT pointOf(LPARAM lParam) {
    // The coordinates are signed, so a captured mouse left of or above the client area gives
    // negative values.
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

LPARAM lParamOf(POINT at) {
    // This is the inverse of pointOf: each coordinate is truncated to 16 bits. For example, x = -5
    // goes in as 0xFFFB.
    return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(at.x)),
                      static_cast<WORD>(static_cast<SHORT>(at.y)));
}

// The dots per inch of the window's display; where Windows has no per-monitor scale (before
// Windows 10), the system's.
UINT windowDpi(HWND window) {
    using DpiForWindow = UINT(WINAPI*)(HWND);
    // Looked up at run time, so the program still loads where user32 has no GetDpiForWindow.
    const auto dpiForWindow = reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (dpiForWindow != nullptr) {
        return dpiForWindow(window);
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

void registerWindowClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // CS_DBLCLKS makes Windows send the double-click messages that shiftState and pressedButton
    // handle.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    // Resource 1 of the module serves as both the large and the small icon.
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.hIconSm = windowClass.hIcon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = WindowClass;
    RegisterClassExW(&windowClass);
}

} // namespace

FormWindow::FormWindow(Form& shown, Win32FrontEnd& shownBy) : form(shown), frontEnd(shownBy) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    registerWindowClass(instance);
    const PixelRect frame = form.frameBounds();
    // The form's frame bounds are used unscaled here, because the DPI is unknown until the window
    // exists. show() resizes the window to the device size.
    window = CreateWindowExW(0, WindowClass, toUtf16(form.Caption()).c_str(),
                             WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, frame.left, frame.top,
                             frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                             instance, nullptr);
    // The pointer must be stored before windowProc is installed, since windowProc reads it for
    // every message.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FormWindow::windowProc));
    // This needs the window, so it follows creation. The font and native controls below are made
    // at this DPI.
    scale.dpi = windowDpi(window);
    font = createFont(form.Font(), scale.dpi);
    natives = std::make_unique<NativeControls>(
        form, window, font, scale,
        [this](WindowedControl& control, HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
            return childMessage(control, child, message, wParam, lParam);
        });
    frontEnd.setOwner(window);
    // The form gets its view last, once the window, font and native controls all exist.
    form.setView(this);
}

FormWindow::~FormWindow() {
    form.setView(nullptr);
    if (accessible != nullptr) {
        // The accessible object can outlive this window through its clients' references.
        // Disconnecting it stops it reaching the form, and Release drops the reference this window
        // has held since creation.
        accessible->disconnect();
        accessible->Release();
    }
    frontEnd.setOwner(nullptr);
    // The native controls go before the window they live in. The font is deleted only after the
    // window is destroyed, so no child still uses it.
    natives.reset();
    DestroyWindow(window);
    DeleteObject(font);
    for (const auto& [control, dib] : dibs) {
        DeleteObject(dib.bitmap);
    }
}

void FormWindow::show() {
    // The window's size is only now scaled. For example, a 1200 × 900 frame at 144 dpi becomes
    // 1800 × 1350 device pixels. On a work area 1040 pixels high it does not fit, so the window is
    // shown maximised.
    RECT frame = toRect(scale.toDevice(form.frameBounds()));
    SetWindowPos(window, nullptr, frame.left, frame.top, frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
    const HMONITOR monitor = MonitorFromRect(&frame, MONITOR_DEFAULTTONEAREST);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    const RECT& work = info.rcWork;
    const bool fits = frame.right - frame.left <= work.right - work.left &&
                      frame.bottom - frame.top <= work.bottom - work.top;
    ShowWindow(window, fits ? SW_SHOWNORMAL : SW_SHOWMAXIMIZED);
    UpdateWindow(window);
    applyFocus(form.firstFocus());
}

void FormWindow::paintedControlShown(const Control& control) {
    if (accessible != nullptr) {
        // Events are raised only once a client has asked for the accessible object; before that,
        // nobody listens.
        NotifyWinEvent(EVENT_OBJECT_CREATE, window, OBJID_CLIENT, accessible->childId(control));
    }
}

void FormWindow::paintedControlHidden(const Control& control) {
    if (accessible != nullptr) {
        NotifyWinEvent(EVENT_OBJECT_DESTROY, window, OBJID_CLIENT, accessible->childId(control));
    }
    // The image's DIB is freed, so an image shown again gets a fresh one on its next paint.
    const auto dib = dibs.find(&control);
    if (dib != dibs.end()) {
        DeleteObject(dib->second.bitmap);
        dibs.erase(dib);
    }
}

void FormWindow::showDamage(const Damage& damage) {
    const RECT area = toRect(scale.toDevice(damage.windowArea));
    // The background is not erased, since paint() covers every pixel of the area.
    InvalidateRect(window, &area, FALSE);
}

LRESULT CALLBACK FormWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The user data holds the FormWindow, set before this procedure was installed.
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (isMouseMessage(message)) {
        // Mouse messages end here and never reach DefWindowProcW.
        self->mouse(message, wParam, pointOf(lParam));
        return 0;
    }
    return self->handleMessage(message, wParam, lParam);
}

LRESULT FormWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1; // WM_PAINT covers every pixel
    case WM_SIZE: {
        RECT client;
        GetClientRect(window, &client);
        // The client area, in device pixels, is rounded outward to form pixels. For example, at
        // 144 dpi a client 301 pixels wide gives toForm(300) + 1 = 201, since device pixel 300
        // lies inside form pixel 200.
        form.setShownArea(scale.toForm(toPixelRect(client)));
        return 0;
    }
    case WM_DPICHANGED: {
        // Moved to a display of another scale: the size Windows suggests, everything laid
        // out anew.
        scale.dpi = HIWORD(wParam);
        HFONT previous = std::exchange(font, createFont(form.Font(), scale.dpi));
        natives->relayout(font);
        // The old font is deleted only after the native controls have moved to the new one.
        DeleteObject(previous);
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window, nullptr, suggested.left, suggested.top,
                     suggested.right - suggested.left, suggested.bottom - suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    }
    case WM_COMMAND:
        // These are notifications from native children: lParam is the child and HIWORD the
        // notification code. natives is null from the moment windowProc is installed until the
        // constructor makes it, and anything unhandled falls through to DefWindowProcW.
        if (natives && natives->command(reinterpret_cast<HWND>(lParam), HIWORD(wParam))) {
            return 0;
        }
        break;
    case WM_HSCROLL:
        // LOWORD holds the scroll request code.
        if (natives && natives->scroll(reinterpret_cast<HWND>(lParam), LOWORD(wParam))) {
            return 0;
        }
        break;
    case WM_CHAR: {
        const auto unit = static_cast<wchar_t>(wParam);
        // A character outside the Basic Multilingual Plane arrives as two WM_CHAR messages, so the
        // high half is kept until its low half comes.
        if (IS_HIGH_SURROGATE(unit)) {
            highSurrogate = unit;
            return 0;
        }
        char32_t key = unit;
        if (IS_LOW_SURROGATE(unit) && highSurrogate != 0) {
            // For example, D83D then DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            key = 0x10000 + ((static_cast<char32_t>(highSurrogate) - 0xD800) << 10) +
                  (static_cast<char32_t>(unit) - 0xDC00);
        }
        // A high surrogate not followed by a low one is dropped. A lone low surrogate goes to the
        // form as it is.
        highSurrogate = 0;
        form.keyPress(key);
        return 0;
    }
    case WM_GETOBJECT:
        // Both sides are compared as 32 bits, because OBJID_CLIENT is a negative LONG while lParam
        // is 64 bits wide on 64-bit Windows.
        if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
            if (accessible == nullptr) {
                // The object is made once and kept, so the child ids in later events refer to the
                // same object. The callback gives the native window only for windowed controls.
                accessible =
                    new ClientAccessible(form, window, scale, [this](const Control& control) {
                        return control.isWindowed()
                                   ? natives->handleOf(
                                         static_cast<const WindowedControl*>(&control))
                                   : nullptr;
                    });
            }
            return LresultFromObject(AccessibleInterface, wParam, accessible);
        }
        break;
    case WM_DESTROY:
        // Closing the window ends the thread's message loop.
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void FormWindow::mouse(UINT message, WPARAM wParam, POINT at) {
    const ShiftState shift = shiftState(message, wParam);
    // Device pixels are floored to form pixels. For example, at 144 dpi x = 151 gives 151 * 96 /
    // 144 = 100.67, so 100.
    const std::int32_t x = scale.toForm(at.x);
    const std::int32_t y = scale.toForm(at.y);
    MouseAnswer answer;
    if (message == WM_MOUSEMOVE) {
        answer = form.mouseMove(shift, x, y);
    } else if (isRelease(message)) {
        answer = form.mouseRelease(*pressedButton(message), shift, x, y);
    } else {
        answer = form.mousePress(*pressedButton(message), shift, x, y);
    }
    applyFocus(answer.focus);
    // The target's native window, or null when the answer names no native control.
    HWND target = natives->handleOf(answer.target);
    if (answer.capture == PointerCapture::Take) {
        // Capture goes to the native target when there is one, so that it keeps getting the drag;
        // otherwise it goes to the form's window.
        SetCapture(target != nullptr ? target : window);
    }
    if (target != nullptr && !answer.suppressDefault) {
        // The point is moved from the form window's client coordinates into the child's.
        MapWindowPoints(window, target, &at, 1);
        natives->passOn(target, message, wParam, lParamOf(at));
    }
    // Only once the native control has had the release: losing the capture before would
    // cancel a button's click.
    if (answer.capture == PointerCapture::Release && GetCapture() != nullptr) {
        ReleaseCapture();
    }
}

void FormWindow::applyFocus(const WindowedControl* control) {
    // Nothing happens when there is no native window to focus.
    if (HWND child = natives->handleOf(control)) {
        SetFocus(child);
    }
}

bool FormWindow::childMessage(WindowedControl& control, HWND child, UINT message, WPARAM wParam,
                              LPARAM lParam) {
    if (isMouseMessage(message)) {
        POINT at = pointOf(lParam);
        MapWindowPoints(child, window, &at, 1);
        // Mouse messages on a child take the same path as those on the window. mouse() passes them
        // back to the child itself unless the form suppresses that, so false is returned here.
        mouse(message, wParam, at);
        return false;
    }
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
        const KeyAnswer answer = form.keyDown(control, keyStroke(wParam));
        applyFocus(answer.focus);
        // A key whose default the form suppressed also drops the character that the same keystroke
        // produces next.
        dropNextCharacter = answer.suppressDefault;
        return !answer.suppressDefault;
    }
    if (message == WM_CHAR || message == WM_SYSCHAR) {
        // The flag is cleared at each character, whether that character was dropped or not.
        return !std::exchange(dropNextCharacter, false);
    }
    return true;
}

// The window's colour only where no image lies, then the painted controls bottom first, an
// image by its part in the area.
void FormWindow::paint() {
    PAINTSTRUCT paintStruct;
    HDC dc = BeginPaint(window, &paintStruct);
    // The device area is rounded outward to the form pixels it touches.
    const PixelRect area = scale.toForm(toPixelRect(paintStruct.rcPaint));
    const std::vector<ImageArea> images = form.imageAreas(area);
    // The bare region is the update area minus each image part, so the background never paints
    // under an image and then gets painted over.
    HRGN bare = CreateRectRgnIndirect(&paintStruct.rcPaint);
    for (const ImageArea& part : images) {
        const RECT shown =
            toRect(scale.toDevice(part.area.translated(part.image->Left(), part.image->Top())));
        HRGN covered = CreateRectRgnIndirect(&shown);
        CombineRgn(bare, bare, covered, RGN_DIFF);
        DeleteObject(covered);
    }
    FillRgn(dc, bare, GetSysColorBrush(COLOR_BTNFACE));
    DeleteObject(bare);
    GdiControlPainter painter(dc, font, scale);
    for (const Control* control : form.paintedControls()) {
        // An image with a part in the area draws only that part. Other controls are drawn only if
        // they meet the area.
        const auto image = std::find_if(images.begin(), images.end(), [control](const auto& part) {
            return part.image == control;
        });
        if (image != images.end()) {
            paintImage(dc, *image);
        } else if (!area.intersected(control->boundsRect()).isEmpty()) {
            control->accept(painter);
        }
    }
    EndPaint(window, &paintStruct);
}

// The image's part copied from its surface into its DIB section and shown from there; a
// blank one is all white, which a fill gives quicker.
void FormWindow::paintImage(HDC dc, const ImageArea& part) {
    const Image& image = *part.image;
    const PixelRect& source = part.area;
    const std::int32_t width = source.right - source.left;
    const std::int32_t height = source.bottom - source.top;
    // A blank part needs no pixels, so its DIB is not created or touched.
    if (part.blank) {
        const RECT shown = toRect(scale.toDevice(source.translated(image.Left(), image.Top())));
        FillRect(dc, &shown, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        return;
    }
    Dib& dib = dibOf(image);
    const DrawingSurface& surface = *image.surface();
    const std::uint8_t* pixels = surface.pixels().data();
    // Only the part's rows and columns are copied. The surface has one byte per pixel with rows
    // surface.width() bytes long, while DIB rows are dib.stride bytes long.
    for (std::int32_t y = source.top; y < source.bottom; ++y) {
        std::memcpy(dib.bits + static_cast<std::size_t>(y) * static_cast<std::size_t>(dib.stride) +
                        source.left,
                    pixels +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(surface.width()) +
                        source.left,
                    static_cast<std::size_t>(width));
    }
    GdiFlush();
    HDC memory = CreateCompatibleDC(dc);
    const HGDIOBJ previous = SelectObject(memory, dib.bitmap);
    // Each pixel as a block of device pixels, none blended.
    const PixelRect shown = scale.toDevice(source.translated(image.Left(), image.Top()));
    // COLORONCOLOR drops or repeats pixels rather than blending them. For example, a 10 × 10 part
    // at 144 dpi is stretched to 15 × 15.
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top,
               memory, source.left, source.top, width, height, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
}

// A top-down DIB section of one byte a pixel whose palette gives each byte its grey level, so
// that the surface's bytes (black 0, white 255) go in as they are.
FormWindow::Dib& FormWindow::dibOf(const Image& image) {
    // There is one DIB per image, keyed by its address, made at the full size of its surface.
    // Later paints copy only the damaged part into it.
    const auto found = dibs.find(&image);
    if (found != dibs.end()) {
        return found->second;
    }
    const DrawingSurface& surface = *image.surface();
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[256];
    } info{};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = surface.width();
    // A negative height makes the DIB top-down, so its row 0 is the surface's row 0.
    info.header.biHeight = -surface.height();
    info.header.biPlanes = 1;
    info.header.biBitCount = 8;
    info.header.biCompression = BI_RGB;
    info.header.biClrUsed = 256;
    for (int grey = 0; grey < 256; ++grey) {
        const auto level = static_cast<BYTE>(grey);
        // RGBQUAD holds blue, green, red and reserved; equal levels give grey.
        info.colours[grey] = {level, level, level, 0};
    }
    Dib dib;
    void* bits = nullptr;
    dib.bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                  &bits, nullptr, 0);
    dib.bits = static_cast<std::uint8_t*>(bits);
    // DIB rows are padded to whole 4-byte words. For example, a width of 13 gives a stride of 16.
    dib.stride = (surface.width() + 3) & ~3;
    // The entry stays until the image is hidden or the window is destroyed, both of which delete
    // the bitmap.
    return dibs.emplace(&image, dib).first->second;
}
