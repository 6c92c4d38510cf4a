/*
 * Builds the page's elements for a form and keeps them in step with it. The constructor sets the
 * caption and client size and makes an element for each painted control, stacking them in order.
 * It then registers as the form's view and makes the windowed controls' elements in tab order,
 * hooking each control's state changes to an ElementFollower. Finally it paints the pending damage
 * and starts the page. handleOf numbers controls in the order they are first seen. Damage is
 * converted into one reused RGBA buffer before it is handed to the page.
 */
#include "frontends/web/PageWindow.h"

#include "frontends/web/PageCalls.h"
#include "platform/Button.h"
#include "platform/ControlVisitor.h"
#include "platform/DrawingSurface.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PixelValues.h"
#include "platform/ScrollBar.h"
#include "platform/Shape.h"
#include "platform/SpokenName.h"
#include "platform/WindowedControl.h"

#include <algorithm>
#include <string>

namespace {

// Makes the element of each kind of control, a windowed one at its place in the tab sequence.
class ElementMaker : public ControlVisitor {
public:
    // tabPlace is left at 0 for painted controls; only the button, scroll bar and edit visits pass
    // it to the page.
    ElementMaker(std::int32_t elementHandle, std::int32_t tabPlace = 0)
        : handle(elementHandle), tabIndex(tabPlace) {}

    // bounds and name are set before accept because every visit method reads them.
    void make(const Control& control) {
        bounds = control.boundsRect();
        name = spokenName(control);
        control.accept(*this);
    }

    // The canvas starts empty; its pixels come later through showDamage.
    void visitImage(const Image& /*image*/) override {
        pageCreateCanvas(handle, bounds.left, bounds.top, width(), height(), name.c_str());
    }
    void visitLabel(const Label& label) override {
        pageCreateLabel(handle, bounds.left, bounds.top, width(), height(),
                        label.Caption().c_str());
    }
    void visitShape(const Shape& /*shape*/) override {
        pageCreateShape(handle, bounds.left, bounds.top, width(), height(), name.c_str());
    }
    void visitButton(const Button& button) override {
        pageCreateButton(handle, bounds.left, bounds.top, width(), height(), tabIndex, name.c_str(),
                         button.Caption().c_str());
    }
    void visitScrollBar(const ScrollBar& bar) override {
        pageCreateScrollBar(handle, bounds.left, bounds.top, width(), height(), tabIndex,
                            name.c_str());
        pageUpdateScrollBar(handle, bar.Min(), bar.Max(), bar.Position());
    }
    void visitEdit(const Edit& edit) override {
        pageCreateEdit(handle, bounds.left, bounds.top, width(), height(), tabIndex, name.c_str(),
                       edit.Text().c_str());
    }

private:
    // right and bottom are exclusive: a rect {10, 20, 110, 45} gives width 100 and height 25.
    std::int32_t width() const { return bounds.right - bounds.left; }
    std::int32_t height() const { return bounds.bottom - bounds.top; }

    std::int32_t handle;
    std::int32_t tabIndex;
    PixelRect bounds;
    std::string name;
};

// Makes the page's element follow a windowed control's state.
class ElementFollower : public ControlVisitor {
public:
    explicit ElementFollower(std::int32_t elementHandle) : handle(elementHandle) {}

    void visitScrollBar(const ScrollBar& bar) override {
        pageUpdateScrollBar(handle, bar.Min(), bar.Max(), bar.Position());
    }
    void visitEdit(const Edit& edit) override { pageUpdateEdit(handle, edit.Text().c_str()); }

private:
    std::int32_t handle;
};

} // namespace

PageWindow::PageWindow(Form& shown) : form(shown) {
    pageSetCaption(form.Caption().c_str());
    const PixelRect extent = form.controlsExtent();
    // The client size is the extent's right and bottom, so the area always starts at 0, 0.
    pageSetClientSize(extent.right, extent.bottom);
    for (const Control* control : form.paintedControls()) {
        ElementMaker(handleOf(*control)).make(*control);
    }
    // Runs once every painted element exists, because restack looks each handle up with at, which
    // throws for a control that has none.
    restack();
    form.setView(this);

    std::int32_t tabPlace = 0;
    for (WindowedControl* control : form.tabSequence()) {
        const std::int32_t handle = handleOf(*control);
        windowedControls[handle] = control;
        ElementMaker(handle, tabPlace++).make(*control);
        // control and handle are captured by value; each state change builds a fresh follower,
        // which updates only scroll bars and edits.
        control->setOnStateChange([control, handle] {
            ElementFollower follower(handle);
            control->accept(follower);
        });
    }
    // Comes after all canvases are made, since showDamage looks up each image's handle.
    showDamage(form.takeDamage());
    pageStarted(windowedHandle(form.firstFocus()));
}

PageWindow::~PageWindow() {
    // Detaches from the form so that it stops reaching this view once it is gone.
    form.setView(nullptr);
}

// Casting before multiplying keeps a large area from overflowing 32-bit arithmetic.
std::size_t PageWindow::pixelCount(PixelRect area) {
    return static_cast<std::size_t>(area.right - area.left) *
           static_cast<std::size_t>(area.bottom - area.top);
}

// try_emplace inserts nextHandle only for a control not yet known. For example, a first control
// gets 0, a second gets 1, and the first again gets 0. A control hidden and shown again gets a new
// number.
std::int32_t PageWindow::handleOf(const Control& control) {
    const auto [at, added] = handles.try_emplace(&control, nextHandle);
    nextHandle += added ? 1 : 0;
    return at->second;
}

std::int32_t PageWindow::windowedHandle(const WindowedControl* control) const {
    return control == nullptr ? -1 : handles.at(control);
}

// For example, suppressDefault true, capture 2, target handle 4 and no focus give 1 | 4 | 40 | 0 =
// 45.
std::int32_t PageWindow::answer(const MouseAnswer& answer) const {
    return (answer.suppressDefault ? 1 : 0) | (static_cast<std::int32_t>(answer.capture) << 1) |
           ((windowedHandle(answer.target) + 1) << 3) | ((windowedHandle(answer.focus) + 1) << 16);
}

// Key answers leave bits 1-15 at zero.
std::int32_t PageWindow::answer(const KeyAnswer& answer) const {
    return (answer.suppressDefault ? 1 : 0) | ((windowedHandle(answer.focus) + 1) << 16);
}

void PageWindow::paintedControlShown(const Control& control) {
    ElementMaker(handleOf(control)).make(control);
    // The new element is restacked together with the others so that it takes its place in the
    // form's order.
    restack();
}

void PageWindow::paintedControlHidden(const Control& control) {
    pageRemoveElement(handles.at(&control));
    // Dropping the handle means a later show makes a fresh element under a fresh handle.
    handles.erase(&control);
}

void PageWindow::restack() {
    std::int32_t position = 0;
    for (const Control* control : form.paintedControls()) {
        pageStack(handles.at(control), position++);
    }
}

void PageWindow::showDamage(const Damage& damage) {
    for (const ImageArea& part : damage.images) {
        const std::int32_t handle = handles.at(part.image);
        const PixelRect& area = part.area;
        const std::int32_t w = area.right - area.left;
        const std::int32_t h = area.bottom - area.top;
        // Blank parts are filled white by the page with no conversion and no buffer.
        if (part.blank) {
            pagePaintWhite(handle, area.left, area.top, w, h);
            continue;
        }
        // Red, green, blue and alpha in memory order: black stays black, white stays white.
        constexpr std::uint32_t OpaqueBlack = 0xFF000000;
        constexpr std::uint32_t OpaqueWhite = 0xFFFFFFFF;
        // The buffer grows to the largest area seen so far and never shrinks.
        rgba.resize(std::max(rgba.size(), pixelCount(area)));
        std::uint32_t* out = rgba.data();
        const DrawingSurface& surface = *part.image->surface();
        const auto pixels = surface.pixels();
        const auto width = static_cast<std::size_t>(surface.width());
        for (std::int32_t y = area.top; y < area.bottom; ++y) {
            // The surface holds one byte per pixel in rows of width bytes; only the area's columns
            // are copied.
            const std::uint8_t* row = pixels.data() + static_cast<std::size_t>(y) * width;
            for (std::int32_t x = area.left; x < area.right; ++x) {
                *out++ = row[x] == BlackPixel ? OpaqueBlack : OpaqueWhite;
            }
        }
        // Only the first w times h entries are filled; the buffer may be longer.
        pagePaintPixels(handle, reinterpret_cast<const std::uint8_t*>(rgba.data()), area.left,
                        area.top, w, h);
    }
}

void PageWindow::reservePixels() {
    const PixelRect extent = form.controlsExtent();
    // Grows the buffer to each image's area over the whole extent, so the largest of them sets its
    // size.
    for (const ImageArea& part : form.imageAreas(extent)) {
        rgba.resize(std::max(rgba.size(), pixelCount(part.area)));
    }
}
