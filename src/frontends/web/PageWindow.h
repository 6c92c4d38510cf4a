#pragma once

#include "platform/Form.h"
#include "platform/FormView.h"
#include "platform/Keys.h"
#include "platform/Mouse.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

class DrawingSurface;
class WindowedControl;

// Shows a form in the page: an element for each control (page.js), kept in step with it, and,
// as the form's view, the elements of painted controls made and removed and the images' damage
// painted anew. Handles name the elements to the page; the form's answers reach the page as
// one number each.
class PageWindow : public FormView {
public:
    explicit PageWindow(Form& shown);
    ~PageWindow() override;
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;

    // The windowed control of an element.
    template <typename T = WindowedControl> T& windowed(std::int32_t handle) const {
        return static_cast<T&>(*windowedControls.at(handle));
    }

    // An answer for the page: bit 0 whether the browser's default is suppressed, bits 1-2 the
    // PointerCapture, bits 3-15 the target's handle + 1 and bits 16-28 the focus's handle + 1,
    // 0 for none.
    std::int32_t answer(const MouseAnswer& answer) const;
    std::int32_t answer(const KeyAnswer& answer) const;

    void paintedControlShown(const Control& control) override;
    void paintedControlHidden(const Control& control) override;
    void showDamage(const Damage& damage) override;

private:
    std::int32_t handleOf(const Control& control);
    std::int32_t windowedHandle(const WindowedControl* control) const;
    void restack();
    void showBand(const DrawingSurface& surface, std::int32_t handle, PixelRect band);

    Form& form;
    std::map<const Control*, std::int32_t> handles;
    std::map<std::int32_t, WindowedControl*> windowedControls;
    std::int32_t nextHandle = 0;
    // An image's damage goes to the page a band of rows at a time, four bytes a pixel, through
    // this buffer: small enough to stay in the cache from the conversion to the canvas's copy,
    // and taken with the window, so that no search's painting waits for fresh memory. It
    // grows only for a row longer than it.
    static constexpr std::size_t BandPixels = 64 * 1024;
    std::vector<std::uint32_t> rgba;
};
