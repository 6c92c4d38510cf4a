/*
 * Defines the C functions declared in PageCalls.h with EM_JS, each body being JavaScript run in
 * the page. Each one turns its C strings into JavaScript strings with UTF8ToString and passes its
 * numbers unchanged to the grabsuchePage method of the same name. UTF8ToString reads the string
 * during the call, so a caller's temporary buffer only has to live until the call returns.
 */
#include "frontends/web/PageCalls.h"

#include <emscripten/emscripten.h>

// Each one hands its arguments to the function of the same name in page.js.
// clang-format off
EM_JS(void, pageUseFont, (const char* family, std::int32_t pixelHeight), {
    grabsuchePage.useFont(UTF8ToString(family), pixelHeight);
});
// Returns the width in pixels that the page measures for text in the font last set by pageUseFont,
// so pageUseFont must come first.
EM_JS(std::int32_t, pageTextWidth, (const char* text), {
    return grabsuchePage.textWidth(UTF8ToString(text));
});
// The height counterpart of pageTextWidth, measured in the same font.
EM_JS(std::int32_t, pageTextHeight, (const char* text), {
    return grabsuchePage.textHeight(UTF8ToString(text));
});
EM_JS(void, pageShowMessage, (const char* text), {
    grabsuchePage.showMessage(UTF8ToString(text));
});
EM_JS(void, pageSetCaption, (const char* caption), {
    grabsuchePage.setCaption(UTF8ToString(caption));
});
EM_JS(void, pageSetClientSize, (std::int32_t width, std::int32_t height), {
    grabsuchePage.setClientSize(width, height);
});
// Every create call takes the element's handle and its box as left, top, width and height in the
// form's pixels; name is the spoken name.
EM_JS(void, pageCreateCanvas, (std::int32_t handle, std::int32_t left, std::int32_t top,
                               std::int32_t width, std::int32_t height, const char* name), {
    grabsuchePage.createCanvas(handle, left, top, width, height, UTF8ToString(name));
});
// A label gets its caption as text instead of a spoken name.
EM_JS(void, pageCreateLabel, (std::int32_t handle, std::int32_t left, std::int32_t top,
                              std::int32_t width, std::int32_t height, const char* text), {
    grabsuchePage.createLabel(handle, left, top, width, height, UTF8ToString(text));
});
EM_JS(void, pageCreateShape, (std::int32_t handle, std::int32_t left, std::int32_t top,
                              std::int32_t width, std::int32_t height, const char* name), {
    grabsuchePage.createShape(handle, left, top, width, height, UTF8ToString(name));
});
// Windowed controls also take tabOrder, their place in the form's tab sequence, counted from 0.
EM_JS(void, pageCreateButton, (std::int32_t handle, std::int32_t left, std::int32_t top,
                               std::int32_t width, std::int32_t height, std::int32_t tabOrder,
                               const char* name, const char* caption), {
    grabsuchePage.createButton(handle, left, top, width, height, tabOrder, UTF8ToString(name),
                               UTF8ToString(caption));
});
EM_JS(void, pageCreateScrollBar, (std::int32_t handle, std::int32_t left, std::int32_t top,
                                  std::int32_t width, std::int32_t height, std::int32_t tabOrder,
                                  const char* name), {
    grabsuchePage.createScrollBar(handle, left, top, width, height, tabOrder,
                                  UTF8ToString(name));
});
EM_JS(void, pageCreateEdit, (std::int32_t handle, std::int32_t left, std::int32_t top,
                             std::int32_t width, std::int32_t height, std::int32_t tabOrder,
                             const char* name, const char* text), {
    grabsuchePage.createEdit(handle, left, top, width, height, tabOrder, UTF8ToString(name),
                             UTF8ToString(text));
});
// Only the handle is passed; the caller drops its own record of the handle separately.
EM_JS(void, pageRemoveElement, (std::int32_t handle), {
    grabsuchePage.removeElement(handle);
});
// position is the element's place in the stacking order, counted from 0.
EM_JS(void, pageStack, (std::int32_t handle, std::int32_t position), {
    grabsuchePage.stack(handle, position);
});
// Sets the range and position after creation; pageCreateScrollBar itself carries neither.
EM_JS(void, pageUpdateScrollBar, (std::int32_t handle, std::int32_t min, std::int32_t max,
                                  std::int32_t position), {
    grabsuchePage.updateScrollBar(handle, min, max, position);
});
// Replaces the element's whole text with the control's current text.
EM_JS(void, pageUpdateEdit, (std::int32_t handle, const char* text), {
    grabsuchePage.updateEdit(handle, UTF8ToString(text));
});
// rgba reaches JavaScript as a plain number, an offset into the module's heap, not as a copy of
// the bytes. The bytes are only valid while the buffer behind them is, and PageWindow reuses one
// buffer for every image.
EM_JS(void, pagePaintPixels, (std::int32_t handle, const std::uint8_t* rgba, std::int32_t x,
                              std::int32_t y, std::int32_t w, std::int32_t h), {
    grabsuchePage.paintPixels(handle, rgba, x, y, w, h);
});
// Fills the area without any pixel data, for parts that are all white.
EM_JS(void, pagePaintWhite, (std::int32_t handle, std::int32_t x, std::int32_t y,
                             std::int32_t w, std::int32_t h), {
    grabsuchePage.paintWhite(handle, x, y, w, h);
});
// Hands the page the Emscripten Module object together with the handle that should take the focus,
// which is -1 for none.
EM_JS(void, pageStarted, (std::int32_t focusHandle), {
    grabsuchePage.started(Module, focusHandle);
});
// clang-format on
