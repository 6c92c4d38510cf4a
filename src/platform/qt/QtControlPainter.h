#pragma once

#include "platform/ControlPainter.h"
#include "platform/DrawingSurface.h"

#include <QRect>

class QPainter;
class QWidget;

// Paints painted controls with a QPainter on the widget that shows them, in that widget's
// font and palette, touching only the area being repainted.
class QtControlPainter : public ControlPainter {
public:
    QtControlPainter(QPainter& painter, const QWidget& widget, QRect area);

    void paintImage(const Image& image) override;
    void paintLabel(const Label& label) override;
    void paintShape(const Shape& shape) override;

private:
    QPainter& qPainter;
    const QWidget& shownOn;
    QRect repaintArea;
};

QRect toQRect(const PixelRect& rect);
