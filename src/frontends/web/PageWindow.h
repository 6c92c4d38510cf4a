#pragma once

#include "platform/Form.h"
#include "platform/FormView.h"
#include "platform/Keys.h"
#include "platform/Mouse.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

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
    // Takes the memory for converting the largest image's pixels for the page, which a search
    // of the whole figure needs: called at idle, since the first touch of fresh memory is slow
    // enough on some machines to take longer than the search.
    void reservePixels();

private:
    std::int32_t handleOf(const Control& control);
    std::int32_t windowedHandle(const WindowedControl* control) const;
    void restack();
    static std::size_t pixelCount(PixelRect area);

    Form& form;
    std::map<const Control*, std::int32_t> handles;
    std::map<std::int32_t, WindowedControl*> windowedControls;
    std::int32_t nextHandle = 0;
    // An image's damage in the page's format, four bytes a pixel; it only grows.
    std::vector<std::uint32_t> rgba;
};
