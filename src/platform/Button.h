#pragma once

#include "platform/WindowedControl.h"

#include <functional>
#include <string>

// A push button with a caption, in UTF-8. A click, or Enter or Space while it has the focus,
// raises its click event.
class Button : public WindowedControl {
public:
    using WindowedControl::WindowedControl;

    const std::string& Caption() const { return caption; }
    void setCaption(std::string text);

    void setOnClick(std::function<void()> handler) { clicked = std::move(handler); }
    void click() const;

    void accept(ControlVisitor& visitor) const override;

private:
    std::string caption;
    std::function<void()> clicked;
};
