#pragma once

#include "platform/ControlVisitor.h"
#include "platform/DrawingSurface.h"

#include <QRect>

class QPainter;
class QWidget;

// Paints painted controls with a QPainter on the widget that shows them, in that widget's
// font and palette, touching only the area being repainted.
class QtControlPainter : public ControlVisitor {
public:
    QtControlPainter(QPainter& painter, const QWidget& widget, QRect area);

    void visitImage(const Image& image) override;
    void visitLabel(const Label& label) override;
    void visitShape(const Shape& shape) override;

private:
    QPainter& qPainter;
    const QWidget& shownOn;
    QRect repaintArea;
};

QRect toQRect(const PixelRect& rect);
