/*
 * Makes a native child window for each windowed control of the form, with the class, style and
 * text a visitor reads from the control, and maps control and child both ways. Each child is
 * subclassed, so its messages pass the filter before the child sees them. A control's state change
 * reaches its child through follow; the user's actions come back through command and scroll, which
 * the parent calls with the child's notifications. The settingText flag keeps an edit box's
 * change, caused by the program's own write, from going back to the control.
 */
#include "frontends/win32/NativeControls.h"

#include "frontends/win32/Utf16.h"
#include "platform/Button.h"
#include "platform/ControlVisitor.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/ScrollBar.h"
#include "platform/SpokenName.h"

#include <optional>
#include <string>

namespace {

// The native window class and style of each kind of windowed control.
class NativeKind : public ControlVisitor {
public:
    void visitButton(const Button& button) override {
        windowClass = L"BUTTON";
        style = BS_PUSHBUTTON;
        text = toUtf16(button.Caption());
    }
    void visitScrollBar(const ScrollBar& /*bar*/) override {
        windowClass = L"SCROLLBAR";
        style = SBS_HORZ;
    }
    void visitEdit(const Edit& edit) override {
        windowClass = L"EDIT";
        style = ES_AUTOHSCROLL;
        exStyle = WS_EX_CLIENTEDGE;
        text = toUtf16(edit.Text());
    }

    // Only an edit box gets a nonzero exStyle, a sunken border; the other fields come from the
    // visitor member for the control's kind.
    const wchar_t* windowClass = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::wstring text;
};

// Brings a native child in line with its control's state.
class NativeFollower : public ControlVisitor {
public:
    NativeFollower(HWND nativeChild, bool& settingEditText)
        : child(nativeChild), settingText(settingEditText) {}

    void visitButton(const Button& button) override {
        SetWindowTextW(child, toUtf16(button.Caption()).c_str());
    }
    // Range, page and position are set in one call, and TRUE redraws the bar.
    void visitScrollBar(const ScrollBar& bar) override {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
        info.nMin = bar.Min();
        info.nMax = bar.Max();
        info.nPage = static_cast<UINT>(bar.PageSize());
        info.nPos = bar.Position();
        SetScrollInfo(child, SB_CTL, &info, TRUE);
    }
    void visitEdit(const Edit& edit) override {
        const std::wstring text = toUtf16(edit.Text());
        // The buffer holds one character more than the text, for the null GetWindowTextW writes,
        // and is then cut to the count copied: a text of 3 characters takes a buffer of 4 and ends
        // 3 long.
        std::wstring shown(static_cast<std::size_t>(GetWindowTextLengthW(child)) + 1, L'\0');
        shown.resize(static_cast<std::size_t>(
            GetWindowTextW(child, shown.data(), static_cast<int>(shown.size()))));
        // Only a differing text is written, so text the user typed, and command passed on, is not
        // set again; EN_CHANGE from this write finds settingText true and command ignores it.
        if (shown != text) {
            settingText = true;
            SetWindowTextW(child, text.c_str());
            settingText = false;
        }
    }

private:
    HWND child;
    bool& settingText;
};

// Thumb codes and SB_ENDSCROLL give nullopt; scroll deals with the thumb itself.
std::optional<ScrollCode> scrollCode(WORD code) {
    switch (code) {
    case SB_LINELEFT:
        return ScrollCode::LineUp;
    case SB_LINERIGHT:
        return ScrollCode::LineDown;
    case SB_PAGELEFT:
        return ScrollCode::PageUp;
    case SB_PAGERIGHT:
        return ScrollCode::PageDown;
    case SB_LEFT:
        return ScrollCode::Top;
    case SB_RIGHT:
        return ScrollCode::Bottom;
    default:
        return std::nullopt;
    }
}

// The property on each child holding the NativeControls that owns it, which childProc reads.
constexpr wchar_t OwnerProperty[] = L"grabsuche.NativeControls";

} // namespace

NativeControls::NativeControls(Form& shown, HWND parent, HFONT font,
                               const DisplayScale& displayScale, Filter childFilter)
    : form(shown), scale(displayScale), filter(std::move(childFilter)) {
    for (WindowedControl* control : form.windowedControls()) {
        NativeKind kind;
        control->accept(kind);
        // Bounds are in the form's unscaled pixels; the child is placed in device pixels.
        const PixelRect bounds = scale.toDevice(control->boundsRect());
        HWND child =
            CreateWindowExW(kind.exStyle, kind.windowClass, kind.text.c_str(),
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind.style, bounds.left,
                            bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                            parent, nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        children[control] = child;
        controls[child] = control;
        // Followed at once, as creation alone sets no scroll range or position.
        follow(*control, child);
        // The hook captures this, so the destructor clears it.
        control->setOnStateChange([this, control, child] { follow(*control, child); });
        // The property is set before the procedure is replaced, so childProc finds its owner from
        // the first message; the old procedure is kept for passOn and for restoring.
        SetPropW(child, OwnerProperty, this);
        nativeProcs[child] = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NativeControls::childProc)));
    }
}

NativeControls::~NativeControls() {
    for (const auto& [control, child] : children) {
        const_cast<WindowedControl*>(control)->setOnStateChange({});
        // The child's own procedure goes back before the property is removed, so no later message
        // reaches childProc without an owner.
        SetWindowLongPtrW(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(nativeProcs.at(child)));
        RemovePropW(child, OwnerProperty);
    }
}

void NativeControls::relayout(HFONT font) {
    for (const auto& [control, child] : children) {
        const PixelRect bounds = scale.toDevice(control->boundsRect());
        // The font goes first without a redraw; MoveWindow then repaints the child at its new
        // bounds.
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        MoveWindow(child, bounds.left, bounds.top, bounds.right - bounds.left,
                   bounds.bottom - bounds.top, TRUE);
    }
}

HWND NativeControls::handleOf(const WindowedControl* control) const {
    const auto found = children.find(control);
    return found == children.end() ? nullptr : found->second;
}

WindowedControl* NativeControls::controlOf(HWND child) const {
    const auto found = controls.find(child);
    return found == controls.end() ? nullptr : found->second;
}

void NativeControls::follow(WindowedControl& control, HWND child) {
    NativeFollower follower(child, settingText);
    control.accept(follower);
}

bool NativeControls::command(HWND child, WORD code) {
    WindowedControl* control = controlOf(child);
    if (control == nullptr) {
        return false;
    }
    if (code == BN_CLICKED) {
        static_cast<Button*>(control)->click();
    } else if (code == EN_CHANGE && !settingText) {
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(child)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            GetWindowTextW(child, text.data(), static_cast<int>(text.size()))));
        static_cast<Edit*>(control)->setText(toUtf8(text));
    }
    // True for any notification from a known child, acted on or not.
    return true;
}

bool NativeControls::scroll(HWND child, WORD code) {
    auto* bar = static_cast<ScrollBar*>(controlOf(child));
    if (bar == nullptr) {
        return false;
    }
    if (const auto move = scrollCode(code)) {
        bar->scroll(*move);
    } else if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(child, SB_CTL, &info);
        bar->setPosition(info.nTrackPos);
    }
    return true;
}

LRESULT NativeControls::passOn(HWND child, UINT message, WPARAM wParam, LPARAM lParam) const {
    return CallWindowProcW(nativeProcs.at(child), child, message, wParam, lParam);
}

LRESULT CALLBACK NativeControls::childProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& self = *static_cast<NativeControls*>(GetPropW(child, OwnerProperty));
    WindowedControl* control = self.controlOf(child);
    // A message the filter refuses never reaches the child and is answered with 0; a child with no
    // control passes every message on.
    if (control != nullptr && !self.filter(*control, child, message, wParam, lParam)) {
        return 0;
    }
    return self.passOn(child, message, wParam, lParam);
}
