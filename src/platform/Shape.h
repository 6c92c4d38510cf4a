#pragma once

#include "platform/Control.h"

enum class ShapeType { stRectangle };

// A geometric shape filling its bounds: a black 1-pixel outline on its outermost pixels
// around an opaque white interior.
class Shape : public Control {
public:
    using Control::Control;

    ShapeType shapeType() const { return type; }
    void setShape(ShapeType shape);

    void accept(ControlVisitor& visitor) const override;

private:
    ShapeType type = ShapeType::stRectangle;
};
