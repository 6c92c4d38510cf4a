// The program in a browser: the window TForm1 shown by the page, and the functions through
// which the page (page.js) hands it the user's input.

#include "frontends/web/PageWindow.h"
#include "frontends/web/SearchWarmUp.h"
#include "frontends/web/WebFrontEnd.h"
#include "platform/Image.h"
#include "platform/Mouse.h"
#include "platform/ScrollBar.h"
#include "window/Main.h"

#include <emscripten/emscripten.h>

namespace {

PageWindow* page = nullptr;

MouseButton mouseButton(int code) {
    switch (code) {
    case 0:
        return MouseButton::Left;
    case 1:
        return MouseButton::Right;
    case 2:
        return MouseButton::Middle;
    default:
        return MouseButton::Other;
    }
}

// The page sends the shift bits as ShiftFlag has them.
ShiftState shiftState(int bits) {
    ShiftState state;
    for (const ShiftFlag flag : {ShiftFlag::Shift, ShiftFlag::Alt, ShiftFlag::Ctrl, ShiftFlag::Left,
                                 ShiftFlag::Right, ShiftFlag::Middle, ShiftFlag::Double}) {
        if ((bits & static_cast<int>(flag)) != 0) {
            state = state | flag;
        }
    }
    return state;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int webMousePress(int button, int shift, int x, int y) {
    return page->mousePress(mouseButton(button), shiftState(shift), x, y);
}

EMSCRIPTEN_KEEPALIVE int webMouseMove(int shift, int x, int y) {
    return page->mouseMove(shiftState(shift), x, y);
}

EMSCRIPTEN_KEEPALIVE int webMouseRelease(int button, int shift, int x, int y) {
    return page->mouseRelease(mouseButton(button), shiftState(shift), x, y);
}

EMSCRIPTEN_KEEPALIVE void webKeyPress(int key) {
    page->keyPress(static_cast<char32_t>(key));
}

EMSCRIPTEN_KEEPALIVE void webSetShownArea(int left, int top, int right, int bottom) {
    page->setShownArea({left, top, right, bottom});
}

EMSCRIPTEN_KEEPALIVE void webButtonClick(int handle) {
    page->clickButton(handle);
}

// code: the page's number for a ScrollCode, in the order the enumeration has them.
EMSCRIPTEN_KEEPALIVE void webScroll(int handle, int code) {
    page->scroll(handle, static_cast<ScrollCode>(code));
}

EMSCRIPTEN_KEEPALIVE void webSetPosition(int handle, int position) {
    page->setScrollPosition(handle, position);
}

// Called by the page once it is shown and idle.
EMSCRIPTEN_KEEPALIVE void webWarmUp() {
    warmUpSearch(Form1->Image1->Width(), Form1->Image1->Height());
}

EMSCRIPTEN_KEEPALIVE void webSetText(int handle, const char* text) {
    page->setEditText(handle, text);
}
}

int main() {
    // They live as long as the page: the runtime stays when main returns.
    static WebFrontEnd frontEnd;
    static TForm1 window(frontEnd);
    Form1 = &window;
    static PageWindow shown(window);
    page = &shown;
    return 0;
}
