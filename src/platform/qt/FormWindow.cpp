#include "platform/qt/FormWindow.h"

#include "platform/qt/SurfaceWidget.h"
#include "platform/qt/WindowPlacement.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <algorithm>

namespace {

// To assistive technology the window is a window, not the client area of a scroll area.
QAccessibleInterface* accessibleWindow(const QString& /*className*/, QObject* object) {
    auto* window = dynamic_cast<FormWindow*>(object);
    return window != nullptr ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

} // namespace

FormWindow::FormWindow() : surfaceWidget(new SurfaceWidget(clientForm, nullptr)) {
    QAccessible::installFactory(accessibleWindow); // once: Qt ignores a repeat
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(surfaceWidget);
}

FormWindow::~FormWindow() {
    // The surface and its controls go first: they refer to the form.
    delete takeWidget();
}

QWidget& FormWindow::client() {
    return *surfaceWidget;
}

void FormWindow::fitScrollRangeToControls() {
    int right = 0;
    int bottom = 0;
    for (const Control* control : clientForm.paintedControls()) {
        right = std::max(right, control->Left() + control->Width());
        bottom = std::max(bottom, control->Top() + control->Height());
    }
    for (const QObject* child : surfaceWidget->children()) {
        if (const auto* widget = qobject_cast<const QWidget*>(child)) {
            right = std::max(right, widget->geometry().right() + 1);
            bottom = std::max(bottom, widget->geometry().bottom() + 1);
        }
    }
    surfaceWidget->setMinimumSize(right, bottom);
}

void FormWindow::placeFrame(QRect frame) {
    placeByFrame(*this, frame, surfaceWidget->minimumSize());
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // Keys of the windowed controls stop at the surface, so only keys sent to the window
    // itself arrive here. They do not scroll it.
    if (keyPress) {
        for (const char32_t key : event->text().toUcs4()) {
            keyPress(key);
        }
    }
    event->accept();
}

void FormWindow::updateInvalidArea() {
    surfaceWidget->updateInvalidArea();
}
