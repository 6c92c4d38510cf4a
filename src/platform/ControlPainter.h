#pragma once

class Image;
class Label;
class Shape;

// Paints each kind of painted control; the Qt adapter implements it.
class ControlPainter {
public:
    virtual ~ControlPainter() = default;
    virtual void paintImage(const Image& image) = 0;
    virtual void paintLabel(const Label& label) = 0;
    virtual void paintShape(const Shape& shape) = 0;
};
