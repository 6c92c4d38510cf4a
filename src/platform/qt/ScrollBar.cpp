/*
 * Makes the scroll bar a tab stop that takes the focus on click, and maps arrow keys by direction
 * whatever its orientation.
 */
#include "platform/qt/ScrollBar.h"

#include <QKeyEvent>

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        triggerAction(SliderToMinimum);
        break;
    case Qt::Key_End:
        triggerAction(SliderToMaximum);
        break;
    // Other keys get Qt's own handling, which decides whether they are accepted, so this path
    // returns before the accept below.
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    event->accept();
}
