// Asks Windows, from a process of its own, what grabsuche.exe's window is: what the real-window
// tests cannot see from the X server. Prints one answer a line, in UTF-8:
//   frame     the outer rectangle and the client area on the screen, and the title
//   focus     the window class of the control with the keyboard focus
//   controls  the scroll bar's position and the edit box's text
//   char C    sends the window the character of code point C (WM_CHAR)
//   message   the title and the text of the message box shown
//   answers   whether the window answers a message within 5 s: it has handled all input
//             sent before and is not stuck
//   names     each child that the window's client area gives assistive technology (MSAA):
//             its role and its name
#include <cstdio>
#include <cstdlib>
#include <oleacc.h>
#include <string>
#include <windows.h>

namespace {

// IID_IAccessible as Windows defines it; mingw's import library gives a wrong value.
constexpr IID AccessibleInterface = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

std::string utf8(const wchar_t* text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string converted(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, converted.data(), length, nullptr, nullptr);
    converted.resize(converted.empty() ? 0 : converted.size() - 1);
    return converted;
}

std::string windowText(HWND window) {
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return utf8(text);
}

HWND formWindow() {
    return FindWindowW(L"grabsuche.Form", nullptr);
}

int frame(HWND window) {
    RECT outer;
    GetWindowRect(window, &outer);
    RECT client;
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf("frame %ld %ld %ld %ld\n", outer.left, outer.top, outer.right - outer.left,
                outer.bottom - outer.top);
    std::printf("client %ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
    std::printf("title %s\n", windowText(window).c_str());
    return 0;
}

int focus(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ||
        info.hwndFocus == nullptr) {
        std::printf("focus none\n");
        return 0;
    }
    wchar_t name[256] = {};
    GetClassNameW(info.hwndFocus, name, 256);
    std::printf("focus %s\n", utf8(name).c_str());
    return 0;
}

// Asked by message, which Windows carries across processes.
int controls(HWND window) {
    HWND bar = FindWindowExW(window, nullptr, L"ScrollBar", nullptr);
    HWND edit = FindWindowExW(window, nullptr, L"Edit", nullptr);
    std::printf("position %ld\n", static_cast<long>(SendMessageW(bar, SBM_GETPOS, 0, 0)));
    wchar_t text[256] = {};
    SendMessageW(edit, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    std::printf("text %s\n", utf8(text).c_str());
    return 0;
}

int message(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    for (HWND box = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); box != nullptr;
         box = FindWindowExW(nullptr, box, L"#32770", nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(box, &owner);
        if (owner != process || !IsWindowVisible(box)) {
            continue;
        }
        std::printf("title %s\n", windowText(box).c_str());
        // The text is the box's static control, 0xFFFF.
        std::printf("text %s\n", windowText(GetDlgItem(box, 0xFFFF)).c_str());
        return 0;
    }
    std::printf("no message box\n");
    return 0;
}

int names(HWND window) {
    CoInitialize(nullptr);
    IAccessible* client = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          AccessibleInterface,
                                          reinterpret_cast<void**>(&client)))) {
        std::printf("no IAccessible\n");
        return 1;
    }
    long count = 0;
    client->get_accChildCount(&count);
    for (long i = 1; i <= count; ++i) {
        VARIANT child;
        VariantInit(&child);
        child.vt = VT_I4;
        child.lVal = i;
        // A child that is an object of its own answers for itself.
        IDispatch* dispatch = nullptr;
        IAccessible* object = nullptr;
        if (SUCCEEDED(client->get_accChild(child, &dispatch)) && dispatch != nullptr) {
            dispatch->QueryInterface(AccessibleInterface, reinterpret_cast<void**>(&object));
            dispatch->Release();
        }
        IAccessible* asking = object != nullptr ? object : client;
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = object != nullptr ? CHILDID_SELF : i;
        BSTR name = nullptr;
        asking->get_accName(self, &name);
        VARIANT role;
        VariantInit(&role);
        asking->get_accRole(self, &role);
        std::printf("%ld %s\n", role.vt == VT_I4 ? role.lVal : -1,
                    name != nullptr ? utf8(name).c_str() : "");
        SysFreeString(name);
        if (object != nullptr) {
            object->Release();
        }
    }
    client->Release();
    CoUninitialize();
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s frame|focus|controls|char C|message|answers|names\n",
                     argv[0]);
        return 2;
    }
    HWND window = formWindow();
    if (window == nullptr) {
        std::fprintf(stderr, "no grabsuche window\n");
        return 1;
    }
    const std::string command = argv[1];
    if (command == "frame") {
        return frame(window);
    }
    if (command == "focus") {
        return focus(window);
    }
    if (command == "controls") {
        return controls(window);
    }
    if (command == "char" && argc == 3) {
        return PostMessageW(window, WM_CHAR, std::strtoul(argv[2], nullptr, 0), 0) ? 0 : 1;
    }
    if (command == "message") {
        return message(window);
    }
    if (command == "answers") {
        DWORD_PTR result = 0;
        const bool answered =
            SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) != 0;
        std::printf("%s\n", answered ? "answers" : "does not answer");
        return 0;
    }
    if (command == "names") {
        return names(window);
    }
    std::fprintf(stderr, "unknown command %s\n", argv[1]);
    return 2;
}
