/*
 * A painted control showing one line of UTF-8 text, read with Caption and set with setCaption.
 */
#pragma once

#include "platform/Control.h"

#include <string>

// A line of text, in UTF-8.
class Label : public Control {
public:
    using Control::Control;

    const std::string& Caption() const { return caption; }
    void setCaption(std::string text);

    void accept(ControlVisitor& visitor) const override;

private:
    std::string caption;
};
