#pragma once

class Button;
class Edit;
class Image;
class Label;
class ScrollBar;
class Shape;

// Does something for each kind of control: Control::accept calls the member for its own kind.
// This is the one way to ask a control's kind. A visitor overrides the kinds it deals with;
// the others it passes over. The front ends paint the painted controls, make a native control
// for each windowed one and tell assistive technology about them with it.
class ControlVisitor {
public:
    virtual ~ControlVisitor() = default;
    virtual void visitImage(const Image& /*image*/) {}
    virtual void visitLabel(const Label& /*label*/) {}
    virtual void visitShape(const Shape& /*shape*/) {}
    virtual void visitButton(const Button& /*button*/) {}
    virtual void visitScrollBar(const ScrollBar& /*scrollBar*/) {}
    virtual void visitEdit(const Edit& /*edit*/) {}
};
