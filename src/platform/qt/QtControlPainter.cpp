/*
 * Draws each kind of painted control with a QPainter. toQRect turns the platform's edge-based
 * rectangles into Qt's origin-and-size ones. Only images are cut to the repaint area here; labels
 * and shapes draw their whole bounds.
 */
#include "platform/qt/QtControlPainter.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

// Right and bottom are exclusive edges: left 10 and right 30 give a width of 20.
QRect toQRect(const PixelRect& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

QtControlPainter::QtControlPainter(QPainter& painter, const QWidget& widget, QRect area)
    : qPainter(painter), shownOn(widget), repaintArea(area) {}

void QtControlPainter::visitImage(const Image& image) {
    const DrawingSurface* surface = image.surface();
    if (surface == nullptr) {
        return; // no picture yet: the window shows through
    }
    // Wraps the surface's bytes as they are; nothing is copied.
    const QImage bitmap(surface->pixels().data(), surface->width(), surface->height(),
                        surface->width(), QImage::Format_Grayscale8);
    const QRect bounds = toQRect(image.boundsRect());
    const QRect target = bounds.intersected(repaintArea);
    // The source is the target moved into the bitmap's coordinates: bounds at 50,50 and a target
    // at 60,55 read from 10,5 in the bitmap.
    qPainter.drawImage(target.topLeft(), bitmap, target.translated(-bounds.topLeft()));
}

void QtControlPainter::visitLabel(const Label& label) {
    const QRect bounds = toQRect(label.boundsRect());
    qPainter.fillRect(bounds, shownOn.palette().window());
    qPainter.setPen(shownOn.palette().windowText().color());
    qPainter.setFont(shownOn.font());
    qPainter.drawText(bounds, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      QString::fromStdString(label.Caption()));
}

void QtControlPainter::visitShape(const Shape& shape) {
    // A rectangle with a black outline on its outermost pixels and a white inside.
    const QRect bounds = toQRect(shape.boundsRect());
    qPainter.fillRect(bounds, Qt::black);
    qPainter.fillRect(bounds.adjusted(1, 1, -1, -1), Qt::white);
}
