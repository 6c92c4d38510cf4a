#include "platform/qt/SurfaceWidget.h"

#include "platform/Form.h"
#include "platform/qt/MouseMapping.h"
#include "platform/qt/QtControlPainter.h"
#include "platform/qt/SurfaceAccessible.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace {

QPoint pixelAt(const QMouseEvent& event) {
    return {qFloor(event.position().x()), qFloor(event.position().y())};
}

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
