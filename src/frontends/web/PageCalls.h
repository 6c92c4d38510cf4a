#pragma once

#include <cstdint>

// The page's functions (page.js) that the browser front end calls: one element for each
// control, the elements following the controls' state, the drawing area's pixels, text
// measuring and the message box. Texts are UTF-8 and null-terminated; handles name elements.
extern "C" {
void pageUseFont(const char* family, std::int32_t pixelHeight);
std::int32_t pageTextWidth(const char* text);
std::int32_t pageTextHeight(const char* text);
void pageShowMessage(const char* text);
void pageSetCaption(const char* caption);
void pageSetClientSize(std::int32_t width, std::int32_t height);

void pageCreateCanvas(std::int32_t handle, std::int32_t left, std::int32_t top, std::int32_t width,
                      std::int32_t height, const char* name);
void pageCreateLabel(std::int32_t handle, std::int32_t left, std::int32_t top, std::int32_t width,
                     std::int32_t height, const char* text);
void pageCreateShape(std::int32_t handle, std::int32_t left, std::int32_t top, std::int32_t width,
                     std::int32_t height, const char* name);
void pageCreateButton(std::int32_t handle, std::int32_t left, std::int32_t top, std::int32_t width,
                      std::int32_t height, std::int32_t tabOrder, const char* name,
                      const char* caption);
void pageCreateScrollBar(std::int32_t handle, std::int32_t left, std::int32_t top,
                         std::int32_t width, std::int32_t height, std::int32_t tabOrder,
                         const char* name);
void pageCreateEdit(std::int32_t handle, std::int32_t left, std::int32_t top, std::int32_t width,
                    std::int32_t height, std::int32_t tabOrder, const char* name, const char* text);
void pageRemoveElement(std::int32_t handle);
void pageStack(std::int32_t handle, std::int32_t position);

void pageUpdateScrollBar(std::int32_t handle, std::int32_t min, std::int32_t max,
                         std::int32_t position);
void pageUpdateEdit(std::int32_t handle, const char* text);
// Shows w x h pixels, 4 bytes each (red, green, blue, alpha), at (x, y) of the canvas.
void pagePaintPixels(std::int32_t handle, const std::uint8_t* rgba, std::int32_t x, std::int32_t y,
                     std::int32_t w, std::int32_t h);
void pagePaintWhite(std::int32_t handle, std::int32_t x, std::int32_t y, std::int32_t w,
                    std::int32_t h);
// The window is built: input may flow, and the element named gets the keyboard focus.
void pageStarted(std::int32_t focusHandle);
}
