/*
 * Setters that change a painted control's look call invalidate to repaint it; accept calls the
 * visitor method for the control's kind.
 */
#include "platform/ControlVisitor.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

DrawingSurface& Image::canvas() {
    // Made once, at the image's size at that moment; creating it repaints the image.
    if (!drawing) {
        drawing = std::make_unique<DrawingSurface>(Width(), Height());
        invalidate();
    }
    return *drawing;
}

void Image::accept(ControlVisitor& visitor) const {
    visitor.visitImage(*this);
}

void Label::setCaption(std::string text) {
    caption = std::move(text);
    invalidate();
}

void Label::accept(ControlVisitor& visitor) const {
    visitor.visitLabel(*this);
}

void Shape::setShape(ShapeType /*shape*/) {
    invalidate(); // a rectangle, the one shape there is
}

void Shape::accept(ControlVisitor& visitor) const {
    visitor.visitShape(*this);
}
