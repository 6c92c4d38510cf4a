#pragma once

#include "platform/Control.h"

// The shapes a Shape can take; a rectangle is the only one the program uses.
enum class ShapeType { stRectangle };

// A geometric shape filling its bounds: a black 1-pixel outline on its outermost pixels
// around an opaque white interior.
class Shape : public Control {
public:
    using Control::Control;

    // Takes the shape and repaints it.
    void setShape(ShapeType shape);

    void accept(ControlVisitor& visitor) const override;
};
