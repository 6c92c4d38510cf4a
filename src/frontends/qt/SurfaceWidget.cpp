#include "frontends/qt/SurfaceWidget.h"

#include "platform/ControlVisitor.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "frontends/qt/QtConversions.h"
#include "frontends/qt/SurfaceAccessible.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>

namespace {

// Paints painted controls with a QPainter on the widget that shows them, in that widget's
// font and palette, touching only the area being repainted.
class QtControlPainter : public ControlVisitor {
public:
    QtControlPainter(QPainter& painter, const QWidget& widget, QRect area)
        : qPainter(painter), shownOn(widget), repaintArea(area) {}

    void visitImage(const Image& image) override {
        const DrawingSurface* surface = image.surface();
        if (surface == nullptr) {
            return; // no picture yet: the window shows through
        }
        const QRect bounds = toQRect(image.boundsRect());
        const QRect target = bounds.intersected(repaintArea);
        if (surface->isBlank()) {
            // All white: a fill is quicker than converting the bytes, as at start-up.
            qPainter.fillRect(target, Qt::white);
            return;
        }
        // Wraps the surface's bytes as they are; nothing is copied.
        const QImage bitmap(surface->pixels().data(), surface->width(), surface->height(),
                            surface->width(), QImage::Format_Grayscale8);
        qPainter.drawImage(target.topLeft(), bitmap, target.translated(-bounds.topLeft()));
    }

    void visitLabel(const Label& label) override {
        const QRect bounds = toQRect(label.boundsRect());
        qPainter.fillRect(bounds, shownOn.palette().window());
        qPainter.setPen(shownOn.palette().windowText().color());
        qPainter.setFont(shownOn.font());
        qPainter.drawText(bounds, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          QString::fromStdString(label.Caption()));
    }

    void visitShape(const Shape& shape) override {
        // A rectangle with a black outline on its outermost pixels and a white inside.
        const QRect bounds = toQRect(shape.boundsRect());
        qPainter.fillRect(bounds, Qt::black);
        qPainter.fillRect(bounds.adjusted(1, 1, -1, -1), Qt::white);
    }

private:
    QPainter& qPainter;
    const QWidget& shownOn;
    QRect repaintArea;
};

} // namespace

SurfaceWidget::SurfaceWidget(Form& hostedForm, QWidget* parent)
    : QWidget(parent), form(hostedForm) {
    QAccessible::installFactory(surfaceAccessibleFactory); // once: Qt ignores a repeat
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceWidget::updateInvalidArea() {
    const PixelRect area = form.takeInvalidArea();
    if (!area.isEmpty()) {
        update(toQRect(area));
    }
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, palette().window());
    QtControlPainter controlPainter(painter, *this, area);
    for (const Control* control : form.paintedControls()) {
        if (toQRect(control->boundsRect()).intersects(area)) {
            control->accept(controlPainter);
        }
    }
}

// Keys that the focused control left unhandled end here: they neither scroll the client
// area nor reach the window's own key handler.
void SurfaceWidget::keyPressEvent(QKeyEvent* event) {
    event->accept();
}

void SurfaceWidget::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
}
