#include "frontends/qt/FormWindow.h"

#include "frontends/qt/NativeControls.h"
#include "frontends/qt/QtConversions.h"
#include "frontends/qt/QtFrontEnd.h"
#include "frontends/qt/SurfaceWidget.h"
#include "frontends/qt/WindowPlacement.h"
#include "platform/Form.h"
#include "platform/WindowedControl.h"

#include <QAccessibleWidget>
#include <QKeyEvent>

namespace {

// To assistive technology the window is a window, not the client area of a scroll area.
QAccessibleInterface* accessibleWindow(const QString& /*className*/, QObject* object) {
    auto* window = dynamic_cast<FormWindow*>(object);
    return window != nullptr ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

} // namespace

FormWindow::FormWindow(Form& form)
    : shownForm(form), surfaceWidget(new SurfaceWidget(form, nullptr)) {
    QAccessible::installFactory(accessibleWindow); // once: Qt ignores a repeat
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(surfaceWidget);
    setWindowTitle(fromUtf8(form.Caption()));
    setFont(qtFont(form.Font()));
    createNativeControls(form, *surfaceWidget, surfaceWidget->keyRouter());
    fitScrollRangeToControls();
    if (!form.frameBounds().isEmpty()) {
        placeFrame(toQRect(form.frameBounds()));
    }
}

FormWindow::~FormWindow() {
    // The widgets go first; the controls they showed no longer report to them.
    for (WindowedControl* control : shownForm.windowedControls()) {
        control->setOnStateChange({});
    }
    delete takeWidget();
}

void FormWindow::fitScrollRangeToControls() {
    const PixelRect extent = shownForm.controlsExtent();
    surfaceWidget->setMinimumSize(extent.right, extent.bottom);
}

void FormWindow::placeFrame(QRect frame) {
    placeByFrame(*this, frame, surfaceWidget->minimumSize());
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // Keys of the windowed controls stop at the surface, so only keys sent to the window
    // itself arrive here. They do not scroll it.
    for (const char32_t key : event->text().toUcs4()) {
        shownForm.keyPress(key);
    }
    event->accept();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    updateShownArea();
}

void FormWindow::scrollContentsBy(int dx, int dy) {
    QScrollArea::scrollContentsBy(dx, dy);
    updateShownArea();
}

// Scrolled, or larger than the window, only part of the client area is on screen.
void FormWindow::updateShownArea() {
    const QRect shown =
        surfaceWidget->rect().intersected(QRect(-surfaceWidget->pos(), viewport()->size()));
    shownForm.setShownArea(toPixelRect(shown));
}
