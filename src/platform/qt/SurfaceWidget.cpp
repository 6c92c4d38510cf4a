#include "platform/qt/SurfaceWidget.h"

#include "platform/ControlVisitor.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "platform/qt/SurfaceAccessible.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace {

QPoint pixelAt(const QMouseEvent& event) {
    return {qFloor(event.position().x()), qFloor(event.position().y())};
}

MouseButton mouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::Other;
    }
}

// The modifier keys and the mouse buttons held, as a mouse handler sees them.
ShiftState shiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    ShiftState shift;
    const auto add = [&shift](bool held, ShiftFlag flag) {
        if (held) {
            shift = shift | flag;
        }
    };
    add(modifiers.testFlag(Qt::ShiftModifier), ShiftFlag::Shift);
    add(modifiers.testFlag(Qt::AltModifier), ShiftFlag::Alt);
    add(modifiers.testFlag(Qt::ControlModifier), ShiftFlag::Ctrl);
    add(buttons.testFlag(Qt::LeftButton), ShiftFlag::Left);
    add(buttons.testFlag(Qt::RightButton), ShiftFlag::Right);
    add(buttons.testFlag(Qt::MiddleButton), ShiftFlag::Middle);
    return shift;
}

QRect toQRect(const PixelRect& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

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

void SurfaceWidget::resizeEvent(QResizeEvent* event) {
    form.setClientSize(width(), height());
    QWidget::resizeEvent(event);
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    press(*event, {});
}

// Qt turns the second press of a double click into this event alone; it is a press.
void SurfaceWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    press(*event, ShiftFlag::Double);
}

void SurfaceWidget::press(const QMouseEvent& event, ShiftState extra) {
    const QPoint point = pixelAt(event);
    if (!reachesControls(point)) {
        return;
    }
    form.setCoveredAreas(windowedControlAreas());
    form.mousePress(mouseButton(event.button()),
                    shiftState(event.modifiers(), event.buttons()) | extra, point.x(), point.y());
    updateInvalidArea();
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = pixelAt(*event);
    if (!reachesControls(point)) {
        return;
    }
    form.setCoveredAreas(windowedControlAreas());
    form.mouseMove(shiftState(event->modifiers(), event->buttons()), point.x(), point.y());
    updateInvalidArea();
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    form.mouseRelease(mouseButton(event->button()));
    updateInvalidArea();
}

// Keys that the focused control left unhandled end here: they neither scroll the client
// area nor reach the window's own key handler.
void SurfaceWidget::keyPressEvent(QKeyEvent* event) {
    event->accept();
}

void SurfaceWidget::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
}

bool SurfaceWidget::reachesControls(QPoint point) const {
    if (form.mouseHolder() != nullptr) {
        return true;
    }
    // Scrolled, only part of the surface lies in the parent's area.
    QRect shown = rect();
    if (const QWidget* viewport = parentWidget(); viewport != nullptr && !isWindow()) {
        shown = shown.intersected(QRect(-pos(), viewport->size()));
    }
    return shown.contains(point);
}

std::vector<PixelRect> SurfaceWidget::windowedControlAreas() const {
    std::vector<PixelRect> areas;
    for (const QObject* child : children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget != nullptr && !widget->isHidden()) {
            const QRect g = widget->geometry();
            areas.push_back({g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
        }
    }
    return areas;
}
