#pragma once

#include "platform/Form.h"
#include "platform/FormView.h"
#include "platform/Mouse.h"
#include "platform/ScrollBar.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

class WindowedControl;

// Shows a form in the page: an element for each control (page.js), kept in step with it; the
// page's input handed to the form and to its windowed controls; and, as the form's view, the
// elements of painted controls made and removed and what the form reports drawn painted anew.
// Handles name the elements to the page.
class PageWindow : public FormView {
public:
    explicit PageWindow(Form& shown);
    ~PageWindow() override;
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;

    // Mouse input in client-area coordinates; each returns the handle of the windowed control
    // the event goes to, for the page to leave to that element, or -1.
    std::int32_t mousePress(MouseButton button, ShiftState shift, std::int32_t x, std::int32_t y);
    std::int32_t mouseMove(ShiftState shift, std::int32_t x, std::int32_t y);
    std::int32_t mouseRelease(MouseButton button, ShiftState shift, std::int32_t x, std::int32_t y);
    void keyPress(char32_t key);
    void setShownArea(PixelRect area);

    // What the user does with the windowed controls' elements.
    void clickButton(std::int32_t handle);
    void scroll(std::int32_t handle, ScrollCode code);
    void setScrollPosition(std::int32_t handle, std::int32_t position);
    void setEditText(std::int32_t handle, std::string_view text);

    void paintedControlShown(const Control& control) override;
    void paintedControlHidden(const Control& control) override;
    void showDamage(const Damage& damage) override;

private:
    std::int32_t handleOf(const Control& control);
    std::int32_t windowedHandle(const WindowedControl* control);
    template <typename T> T& windowed(std::int32_t handle) const {
        return static_cast<T&>(*windowedControls.at(handle));
    }
    void restack();

    Form& form;
    std::map<const Control*, std::int32_t> handles;
    std::map<std::int32_t, WindowedControl*> windowedControls;
    std::int32_t nextHandle = 0;
    std::vector<std::uint8_t> rgba;
};
