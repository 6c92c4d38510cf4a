#pragma once

class Image;
class Label;
class Shape;

// Does something for each kind of painted control: Control::accept calls the member for its
// own kind. This is the one way to ask a control's kind; the Qt adapter paints the controls
// and tells assistive technology about them with it.
class ControlVisitor {
public:
    virtual ~ControlVisitor() = default;
    virtual void visitImage(const Image& image) = 0;
    virtual void visitLabel(const Label& label) = 0;
    virtual void visitShape(const Shape& shape) = 0;
};
