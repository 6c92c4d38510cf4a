#include "frontends/qt/SurfaceWidget.h"

#include "frontends/qt/QtConversions.h"
#include "frontends/qt/SurfaceAccessible.h"
#include "platform/ControlVisitor.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>

namespace {

// Paints the labels and shapes with a QPainter on the widget that shows them, in that widget's
// font and palette.
class QtControlPainter : public ControlVisitor {
public:
    QtControlPainter(QPainter& painter, const QWidget& widget)
        : qPainter(painter), shownOn(widget) {}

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
};

} // namespace

// Shows the image's part from its bitmap; a blank one is all white, which a fill gives
// quicker than converting the bytes, as at start-up.
void SurfaceWidget::paintImagePart(QPainter& painter, const ImageArea& part) {
    const Image& image = *part.image;
    const QRect source = toQRect(part.area);
    const QPoint target = source.topLeft() + QPoint(image.Left(), image.Top());
    if (part.blank) {
        painter.fillRect(QRect(target, source.size()), Qt::white);
        return;
    }
    bitmapPainter.paint(painter, *image.surface(), source, target);
}

SurfaceWidget::SurfaceWidget(Form& hostedForm, QWidget* parent)
    : QWidget(parent), form(hostedForm) {
    QAccessible::installFactory(surfaceAccessibleFactory); // once: Qt ignores a repeat
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    form.setView(this);
}

SurfaceWidget::~SurfaceWidget() {
    form.setView(nullptr);
}

void SurfaceWidget::paintedControlShown(const Control& control) {
    if (shownChange) {
        shownChange(control, true);
    }
}

void SurfaceWidget::paintedControlHidden(const Control& control) {
    if (shownChange) {
        shownChange(control, false);
    }
}

void SurfaceWidget::showDamage(const Damage& damage) {
    update(toQRect(damage.windowArea));
}

// The window's colour only where no image lies, then the painted controls bottom first, an
// image by its part in the area.
void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    const std::vector<ImageArea> images = form.imageAreas(toPixelRect(area));
    QRegion bare(area);
    for (const ImageArea& part : images) {
        bare -= toQRect(part.area.translated(part.image->Left(), part.image->Top()));
    }
    for (const QRect& rect : bare) {
        painter.fillRect(rect, palette().window());
    }
    QtControlPainter controlPainter(painter, *this);
    for (const Control* control : form.paintedControls()) {
        const auto image = std::find_if(images.begin(), images.end(), [control](const auto& part) {
            return part.image == control;
        });
        if (image != images.end()) {
            paintImagePart(painter, *image);
        } else if (toQRect(control->boundsRect()).intersects(area)) {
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
