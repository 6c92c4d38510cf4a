#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <vector>

class DrawingSurface;
class QPainter;

// Draws parts of a drawing surface's bitmap, one byte a pixel, with a QPainter. The rows go
// through a small buffer in the format the window system takes, four bytes a pixel, a few rows
// at a time. Drawn from there a row is a plain copy, where drawn from the bitmap's bytes Qt
// would convert every pixel, on threads of its own; and the buffer is the same memory, in the
// cache, each time, where one for the whole part would be fresh memory, slow to touch first.
class BitmapPainter {
public:
    // Draws the part of the bitmap (in the bitmap's pixels) with its top left at target.
    void paint(QPainter& painter, const DrawingSurface& surface, QRect part, QPoint target);

private:
    std::vector<QRgb> strip;
};
