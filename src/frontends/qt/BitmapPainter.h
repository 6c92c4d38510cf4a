#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <vector>

class DrawingSurface;
class QPainter;

// Draws parts of a drawing surface's bitmap, one byte a pixel, with a QPainter. A few rows at
// a time are converted into a small buffer of four-byte pixels, the format the window system
// takes, and drawn from there as a plain copy. Drawn straight from the bitmap's bytes, every
// pixel would be converted by Qt, on threads of its own, at several times the CPU time. The
// buffer is the same memory each time and stays in the cache, where one for a whole part would
// be fresh memory at a first search, slower to touch than the drawing itself.
class BitmapPainter {
public:
    // Draws the part of the bitmap (in the bitmap's pixels) with its top left at target.
    void paint(QPainter& painter, const DrawingSurface& surface, QRect part, QPoint target);

private:
    std::vector<QRgb> strip;
};
