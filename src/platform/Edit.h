#pragma once

#include "platform/WindowedControl.h"

#include <string>

// A one-line edit box holding a text, in UTF-8: set by the program, or typed by the user,
// which the front end reports with setText too.
class Edit : public WindowedControl {
public:
    using WindowedControl::WindowedControl;

    const std::string& Text() const { return text; }
    // Set by the program, or typed by the user: a change is handled as an event of its own.
    void setText(std::string value);
    // Its cut, copy and paste menu.
    bool hasContextMenu() const override { return true; }

    void accept(ControlVisitor& visitor) const override;

private:
    std::string text;
};
