/*
 * Implements IAccessible for the form's client area. Its children are the painted controls
 * followed by the windowed ones, numbered from 1 by their place in a list rebuilt on every call.
 * Most methods first turn the child VARIANT into a control through controlOf, where null means the
 * client itself. While form is null they answer RPC_E_DISCONNECTED. A windowed control with a
 * native window is given out as the system's object for that window, while painted ones answer as
 * simple elements of this object. The object is reference counted and deletes itself at zero.
 */
#include "frontends/win32/ClientAccessible.h"

#include "frontends/win32/Utf16.h"
#include "platform/ControlVisitor.h"
#include "platform/Form.h"
#include "platform/SpokenName.h"
#include "platform/WindowedControl.h"

#include <vector>

namespace {

// The role of each kind of control.
class AccessibleRole : public ControlVisitor {
public:
    // Visits in the constructor; kinds without an override here, such as images and shapes, keep
    // ROLE_SYSTEM_GRAPHIC.
    explicit AccessibleRole(const Control& control) { control.accept(*this); }

    void visitLabel(const Label& /*label*/) override { role = ROLE_SYSTEM_STATICTEXT; }
    void visitButton(const Button& /*button*/) override { role = ROLE_SYSTEM_PUSHBUTTON; }
    void visitScrollBar(const ScrollBar& /*bar*/) override { role = ROLE_SYSTEM_SCROLLBAR; }
    void visitEdit(const Edit& /*edit*/) override { role = ROLE_SYSTEM_TEXT; }

    LONG role = ROLE_SYSTEM_GRAPHIC;
};

// The painted controls bottom first, then the windowed ones: index + 1 is the child id.
std::vector<const Control*> children(const Form& form) {
    // Because the list is rebuilt from the form each time, a child id changes when a painted
    // control before it is shown or hidden.
    std::vector<const Control*> all = form.paintedControls();
    for (const WindowedControl* control : form.windowedControls()) {
        all.push_back(control);
    }
    return all;
}

constexpr HRESULT Disconnected = RPC_E_DISCONNECTED;

void setChildId(VARIANT* variant, LONG id) {
    VariantInit(variant);
    variant->vt = VT_I4;
    variant->lVal = id;
}

} // namespace

ClientAccessible::ClientAccessible(Form& shown, HWND shownIn, const DisplayScale& displayScale,
                                   ChildWindow windowOf)
    : form(&shown), window(shownIn), scale(displayScale), childWindow(std::move(windowOf)) {}

// A linear search that gives CHILDID_SELF when the control is not in the list.
LONG ClientAccessible::childId(const Control& control) const {
    const std::vector<const Control*> all = children(*form);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == &control) {
            return static_cast<LONG>(i + 1);
        }
    }
    return CHILDID_SELF;
}

HRESULT ClientAccessible::controlOf(const VARIANT& child, const Control** control) const {
    *control = nullptr;
    if (form == nullptr) {
        return Disconnected;
    }
    if (child.vt != VT_I4) {
        return E_INVALIDARG;
    }
    if (child.lVal == CHILDID_SELF) {
        return S_OK;
    }
    const std::vector<const Control*> all = children(*form);
    // Ids run from 1 to the count; with 2 children, id 3 or -1 is refused.
    if (child.lVal < 1 || static_cast<std::size_t>(child.lVal) > all.size()) {
        return E_INVALIDARG;
    }
    *control = all[static_cast<std::size_t>(child.lVal) - 1];
    return S_OK;
}

HRESULT ClientAccessible::windowObject(HWND child, IDispatch** object) const {
    // OBJID_WINDOW asks for the system's accessible object for the whole window.
    return AccessibleObjectFromWindow(child, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                      reinterpret_cast<void**>(object));
}

HRESULT ClientAccessible::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) ||
        IsEqualIID(riid, AccessibleInterface)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG ClientAccessible::AddRef() {
    return ++references;
}

ULONG ClientAccessible::Release() {
    // The count is kept in a local so it can still be returned after delete this.
    const ULONG left = --references;
    if (left == 0) {
        delete this;
    }
    return left;
}

HRESULT ClientAccessible::GetTypeInfoCount(UINT* count) {
    *count = 0;
    return S_OK;
}

HRESULT ClientAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**) {
    return E_NOTIMPL;
}

HRESULT ClientAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}

HRESULT ClientAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                 UINT*) {
    return E_NOTIMPL;
}

HRESULT ClientAccessible::get_accParent(IDispatch** parent) {
    if (form == nullptr) {
        return Disconnected;
    }
    return windowObject(window, parent);
}

HRESULT ClientAccessible::get_accChildCount(LONG* count) {
    if (form == nullptr) {
        return Disconnected;
    }
    *count = static_cast<LONG>(children(*form).size());
    return S_OK;
}

HRESULT ClientAccessible::get_accChild(VARIANT child, IDispatch** object) {
    *object = nullptr;
    const Control* control = nullptr;
    const HRESULT found = controlOf(child, &control);
    if (FAILED(found) || control == nullptr) {
        // A failure from controlOf passes through; asking for the client itself gives
        // E_INVALIDARG.
        return FAILED(found) ? found : E_INVALIDARG;
    }
    // A painted control is an element of this object; a native child is an object of its own.
    HWND native = childWindow(*control);
    // For a painted control, S_FALSE with object null tells the client to treat it as an element
    // reached through this object by its child id.
    return native != nullptr ? windowObject(native, object) : S_FALSE;
}

HRESULT ClientAccessible::get_accName(VARIANT child, BSTR* name) {
    *name = nullptr;
    const Control* control = nullptr;
    const HRESULT found = controlOf(child, &control);
    if (FAILED(found)) {
        return found;
    }
    // The client itself is named by the form's caption.
    const std::wstring text = toUtf16(control != nullptr ? spokenName(*control) : form->Caption());
    *name = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return S_OK;
}

HRESULT ClientAccessible::get_accValue(VARIANT /*child*/, BSTR* value) {
    *value = nullptr;
    // Neither the client nor any child has a value; the same holds for description, help, shortcut
    // and default action below.
    return form == nullptr ? Disconnected : DISP_E_MEMBERNOTFOUND;
}

HRESULT ClientAccessible::get_accDescription(VARIANT /*child*/, BSTR* description) {
    *description = nullptr;
    return form == nullptr ? Disconnected : DISP_E_MEMBERNOTFOUND;
}

HRESULT ClientAccessible::get_accRole(VARIANT child, VARIANT* role) {
    const Control* control = nullptr;
    const HRESULT found = controlOf(child, &control);
    if (FAILED(found)) {
        return found;
    }
    // The client itself reports ROLE_SYSTEM_CLIENT; setChildId simply stores any LONG as VT_I4.
    setChildId(role, control != nullptr ? AccessibleRole(*control).role : ROLE_SYSTEM_CLIENT);
    return S_OK;
}

HRESULT ClientAccessible::get_accState(VARIANT child, VARIANT* state) {
    const Control* control = nullptr;
    const HRESULT found = controlOf(child, &control);
    if (FAILED(found)) {
        return found;
    }
    const bool painted = control != nullptr && !control->isWindowed();
    // Painted controls are read-only; windowed ones and the client report 0 here.
    setChildId(state, painted ? STATE_SYSTEM_READONLY : 0);
    return S_OK;
}

HRESULT ClientAccessible::get_accHelp(VARIANT /*child*/, BSTR* help) {
    *help = nullptr;
    return form == nullptr ? Disconnected : DISP_E_MEMBERNOTFOUND;
}

HRESULT ClientAccessible::get_accHelpTopic(BSTR* file, VARIANT /*child*/, LONG* /*topic*/) {
    *file = nullptr;
    return form == nullptr ? Disconnected : DISP_E_MEMBERNOTFOUND;
}

HRESULT ClientAccessible::get_accKeyboardShortcut(VARIANT /*child*/, BSTR* shortcut) {
    *shortcut = nullptr;
    return form == nullptr ? Disconnected : DISP_E_MEMBERNOTFOUND;
}

HRESULT ClientAccessible::get_accFocus(VARIANT* focus) {
    VariantInit(focus);
    if (form == nullptr) {
        return Disconnected;
    }
    // Matches the focused window against each windowed control's native window; focus anywhere
    // else gives S_FALSE with an empty VARIANT.
    HWND focused = GetFocus();
    for (const WindowedControl* control : form->windowedControls()) {
        if (childWindow(*control) == focused) {
            setChildId(focus, childId(*control));
            return S_OK;
        }
    }
    return S_FALSE;
}

HRESULT ClientAccessible::get_accSelection(VARIANT* selection) {
    VariantInit(selection);
    return form == nullptr ? Disconnected : S_FALSE;
}

HRESULT ClientAccessible::get_accDefaultAction(VARIANT /*child*/, BSTR* action) {
    *action = nullptr;
    return form == nullptr ? Disconnected : DISP_E_MEMBERNOTFOUND;
}

HRESULT ClientAccessible::accSelect(LONG /*flags*/, VARIANT /*child*/) {
    return form == nullptr ? Disconnected : DISP_E_MEMBERNOTFOUND;
}

HRESULT ClientAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                      VARIANT child) {
    const Control* control = nullptr;
    const HRESULT found = controlOf(child, &control);
    if (FAILED(found)) {
        return found;
    }
    RECT bounds;
    if (control != nullptr) {
        // Form units are scaled to device pixels, which are still client coordinates at this
        // point.
        const PixelRect r = scale.toDevice(control->boundsRect());
        bounds = {r.left, r.top, r.right, r.bottom};
    } else {
        GetClientRect(window, &bounds);
    }
    // Maps the RECT's two corners from client to screen coordinates: with the client origin at
    // screen 100, 200, a left of 10 becomes 110.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&bounds), 2);
    *left = bounds.left;
    *top = bounds.top;
    *width = bounds.right - bounds.left;
    *height = bounds.bottom - bounds.top;
    return S_OK;
}

HRESULT ClientAccessible::accNavigate(LONG /*direction*/, VARIANT /*start*/, VARIANT* end) {
    VariantInit(end);
    return form == nullptr ? Disconnected : DISP_E_MEMBERNOTFOUND;
}

// The form's own hit test: what a press there would find.
HRESULT ClientAccessible::accHitTest(LONG x, LONG y, VARIANT* child) {
    VariantInit(child);
    if (form == nullptr) {
        return Disconnected;
    }
    // x and y arrive in screen coordinates; a point outside the client area gives S_FALSE with an
    // empty child.
    POINT at{x, y};
    ScreenToClient(window, &at);
    RECT client;
    GetClientRect(window, &client);
    if (!PtInRect(&client, at)) {
        return S_FALSE;
    }
    // controlAt works in form units, so the device pixels are scaled back first.
    const Control* control = form->controlAt(scale.toForm(at.x), scale.toForm(at.y));
    if (control == nullptr) {
        setChildId(child, CHILDID_SELF);
        return S_OK;
    }
    if (HWND native = childWindow(*control)) {
        IDispatch* object = nullptr;
        const HRESULT made = windowObject(native, &object);
        if (FAILED(made)) {
            return made;
        }
        child->vt = VT_DISPATCH;
        // The reference from windowObject passes to the caller inside the VARIANT.
        child->pdispVal = object;
        return S_OK;
    }
    // A painted control is answered by its child id.
    setChildId(child, childId(*control));
    return S_OK;
}

HRESULT ClientAccessible::accDoDefaultAction(VARIANT /*child*/) {
    return form == nullptr ? Disconnected : DISP_E_MEMBERNOTFOUND;
}

HRESULT ClientAccessible::put_accName(VARIANT /*child*/, BSTR /*name*/) {
    // Names and values cannot be set.
    return E_NOTIMPL;
}

HRESULT ClientAccessible::put_accValue(VARIANT /*child*/, BSTR /*value*/) {
    return E_NOTIMPL;
}
