// The program in a browser: the window TForm1 shown by the page, and the functions through
// which the page (page.js) hands it the browser's input, each returning the form's answer
// where it gives one (PageWindow::answer).

#include "frontends/web/DomInput.h"
#include "frontends/web/PageWindow.h"
#include "frontends/web/SearchWarmUp.h"
#include "frontends/web/WebFrontEnd.h"
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/ScrollBar.h"
#include "window/Main.h"

#include <emscripten/emscripten.h>
#include <string>

namespace {

PageWindow* page = nullptr;

} // namespace

// Pointer events in client-area coordinates, with DOM's button, buttons and the modifiers.
extern "C" {

EMSCRIPTEN_KEEPALIVE int webMousePress(int button, int buttons, int modifiers, int x, int y) {
    return page->answer(Form1->mousePress(domButton(button), domShift(buttons, modifiers), x, y));
}

EMSCRIPTEN_KEEPALIVE int webMouseRelease(int button, int buttons, int modifiers, int x, int y) {
    return page->answer(Form1->mouseRelease(domButton(button), domShift(buttons, modifiers), x, y));
}

// A pointer move; while a button is held, a further one pressed or released comes as one.
EMSCRIPTEN_KEEPALIVE int webPointerMove(int button, int buttons, int modifiers, int x, int y) {
    if (button < 0) {
        return page->answer(Form1->mouseMove(domShift(buttons, modifiers), x, y));
    }
    return domHeld(button, buttons) ? webMousePress(button, buttons, modifiers, x, y)
                                    : webMouseRelease(button, buttons, modifiers, x, y);
}

// key: the index of the key's name in the page's list (DomInput.h).
EMSCRIPTEN_KEEPALIVE int webKeyDown(int handle, int key, int modifiers) {
    return page->answer(Form1->keyDown(page->windowed(handle), domKeyStroke(key, modifiers)));
}

EMSCRIPTEN_KEEPALIVE void webKeyPress(int key) {
    Form1->keyPress(static_cast<char32_t>(key));
}

EMSCRIPTEN_KEEPALIVE void webSetShownArea(int left, int top, int right, int bottom) {
    Form1->setShownArea({left, top, right, bottom});
}

// What the user does with the windowed controls' elements.
EMSCRIPTEN_KEEPALIVE void webButtonClick(int handle) {
    page->windowed<Button>(handle).click();
}

// code: the page's number for a ScrollCode, in the order the enumeration has them.
EMSCRIPTEN_KEEPALIVE void webScroll(int handle, int code) {
    page->windowed<ScrollBar>(handle).scroll(static_cast<ScrollCode>(code));
}

EMSCRIPTEN_KEEPALIVE void webSetPosition(int handle, int position) {
    page->windowed<ScrollBar>(handle).setPosition(position);
}

EMSCRIPTEN_KEEPALIVE void webSetText(int handle, const char* text) {
    page->windowed<Edit>(handle).setText(text);
}

// Called by the page once it is shown and idle, for what the first search would otherwise wait
// for: the memory for showing its damage, and optimised code (the longest search the scroll bar
// sets, on a scratch bitmap).
EMSCRIPTEN_KEEPALIVE void webWarmUp() {
    page->reservePixels();
    warmUpSearch(Form1->Image1->Width(), Form1->Image1->Height(), Form1->ScrollBar1->Max());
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
