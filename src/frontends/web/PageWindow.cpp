#include "frontends/web/PageWindow.h"

#include "frontends/web/PageCalls.h"
#include "platform/Button.h"
#include "platform/ControlVisitor.h"
#include "platform/DrawingSurface.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PixelValues.h"
#include "platform/Shape.h"
#include "platform/WindowedControl.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// What assistive technology calls a control: its own accessible name, else its name.
const char* spokenName(const Control& control) {
    return (control.accessibleName().empty() ? control.Name() : control.accessibleName()).c_str();
}

// Makes the element of each kind of control.
class ElementMaker : public ControlVisitor {
public:
    explicit ElementMaker(std::int32_t elementHandle) : handle(elementHandle) {}

    // The controls are const to a visitor; the elements change the windowed ones as the user
    // works them, so they are made from the control itself.
    void make(const Control& control) {
        bounds = control.boundsRect();
        control.accept(*this);
    }

    void visitImage(const Image& image) override {
        pageCreateCanvas(handle, bounds.left, bounds.top, width(), height(), spokenName(image));
    }
    void visitLabel(const Label& label) override {
        pageCreateLabel(handle, bounds.left, bounds.top, width(), height(),
                        label.Caption().c_str());
    }
    void visitShape(const Shape& shape) override {
        pageCreateShape(handle, bounds.left, bounds.top, width(), height(), spokenName(shape));
    }
    void visitButton(const Button& button) override {
        pageCreateButton(handle, bounds.left, bounds.top, width(), height(), button.TabOrder(),
                         button.accessibleName().c_str(), button.Caption().c_str());
    }
    void visitScrollBar(const ScrollBar& bar) override {
        pageCreateScrollBar(handle, bounds.left, bounds.top, width(), height(), bar.TabOrder(),
                            spokenName(bar));
        pageUpdateScrollBar(handle, bar.Min(), bar.Max(), bar.Position());
    }
    void visitEdit(const Edit& edit) override {
        pageCreateEdit(handle, bounds.left, bounds.top, width(), height(), edit.TabOrder(),
                       spokenName(edit), edit.Text().c_str());
    }

private:
    std::int32_t width() const { return bounds.right - bounds.left; }
    std::int32_t height() const { return bounds.bottom - bounds.top; }

    std::int32_t handle;
    PixelRect bounds;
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
    pageSetClientSize(extent.right, extent.bottom);
    for (const Control* control : form.paintedControls()) {
        ElementMaker(handleOf(*control)).make(*control);
    }
    restack();
    form.setView(this);

    for (WindowedControl* control : form.windowedControls()) {
        const std::int32_t handle = handleOf(*control);
        windowedControls[handle] = control;
        ElementMaker(handle).make(*control);
        control->setOnStateChange([control, handle] {
            ElementFollower follower(handle);
            control->accept(follower);
        });
    }
    showDamage(form.takeDamage());
    pageStarted(windowedHandle(form.firstFocus()));
}

PageWindow::~PageWindow() {
    form.setView(nullptr);
}

std::int32_t PageWindow::handleOf(const Control& control) {
    const auto [at, added] = handles.try_emplace(&control, nextHandle);
    nextHandle += added ? 1 : 0;
    return at->second;
}

std::int32_t PageWindow::windowedHandle(const WindowedControl* control) {
    return control == nullptr ? -1 : handles.at(control);
}

void PageWindow::paintedControlShown(const Control& control) {
    ElementMaker(handleOf(control)).make(control);
    restack();
}

void PageWindow::paintedControlHidden(const Control& control) {
    pageRemoveElement(handles.at(&control));
    handles.erase(&control);
}

void PageWindow::restack() {
    std::int32_t position = 0;
    for (const Control* control : form.paintedControls()) {
        pageStack(handles.at(control), position++);
    }
}

std::int32_t PageWindow::mousePress(MouseButton button, ShiftState shift, std::int32_t x,
                                    std::int32_t y) {
    return windowedHandle(form.mousePress(button, shift, x, y).target);
}

std::int32_t PageWindow::mouseMove(ShiftState shift, std::int32_t x, std::int32_t y) {
    return windowedHandle(form.mouseMove(shift, x, y).target);
}

std::int32_t PageWindow::mouseRelease(MouseButton button, ShiftState shift, std::int32_t x,
                                      std::int32_t y) {
    return windowedHandle(form.mouseRelease(button, shift, x, y).target);
}

void PageWindow::keyPress(char32_t key) {
    form.keyPress(key);
}

void PageWindow::setShownArea(PixelRect area) {
    form.setShownArea(area);
}

void PageWindow::clickButton(std::int32_t handle) {
    windowed<Button>(handle).click();
}

void PageWindow::scroll(std::int32_t handle, ScrollCode code) {
    windowed<ScrollBar>(handle).scroll(code);
}

void PageWindow::setScrollPosition(std::int32_t handle, std::int32_t position) {
    windowed<ScrollBar>(handle).setPosition(position);
}

void PageWindow::setEditText(std::int32_t handle, std::string_view text) {
    windowed<Edit>(handle).setText(std::string(text));
}

void PageWindow::showDamage(const Damage& damage) {
    for (const ImageArea& part : damage.images) {
        const std::int32_t handle = handles.at(part.image);
        const PixelRect& area = part.area;
        const std::int32_t w = area.right - area.left;
        const std::int32_t h = area.bottom - area.top;
        if (part.blank) {
            pagePaintWhite(handle, area.left, area.top, w, h);
            continue;
        }
        // Four bytes a pixel, grey levels: black stays black, white stays white.
        const DrawingSurface& surface = *part.image->surface();
        rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        std::uint8_t* out = rgba.data();
        const auto pixels = surface.pixels();
        for (std::int32_t y = area.top; y < area.bottom; ++y) {
            const std::uint8_t* row = pixels.data() + static_cast<std::size_t>(y) *
                                                          static_cast<std::size_t>(surface.width());
            for (std::int32_t x = area.left; x < area.right; ++x) {
                const std::uint8_t grey = row[x] == BlackPixel ? 0x00 : 0xFF;
                out[0] = grey;
                out[1] = grey;
                out[2] = grey;
                out[3] = 0xFF;
                out += 4;
            }
        }
        pagePaintPixels(handle, rgba.data(), area.left, area.top, w, h);
    }
}
