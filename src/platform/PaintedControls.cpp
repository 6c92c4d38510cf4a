#include "platform/ControlPainter.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

DrawingSurface& Image::canvas() {
    if (!drawing) {
        drawing = std::make_unique<DrawingSurface>(Width(), Height());
        invalidate();
    }
    return *drawing;
}

void Image::paint(ControlPainter& painter) const {
    painter.paintImage(*this);
}

void Label::setCaption(std::string text) {
    caption = std::move(text);
    invalidate();
}

void Label::paint(ControlPainter& painter) const {
    painter.paintLabel(*this);
}

void Shape::setShape(ShapeType shape) {
    type = shape;
    invalidate();
}

void Shape::paint(ControlPainter& painter) const {
    painter.paintShape(*this);
}
