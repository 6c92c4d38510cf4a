#pragma once

#include "platform/WindowedControl.h"

#include <string>

// A one-line edit box holding a text, in UTF-8: set by the program, or typed by the user,
// which the front end reports with setText too.
class Edit : public WindowedControl {
public:
    using WindowedControl::WindowedControl;

    const std::string& Text() const { return text; }
    void setText(std::string value);

    void accept(ControlVisitor& visitor) const override;

private:
    std::string text;
};
