/*
 * Turns arrow, page and Home/End keys on the scroll bar into ScrollCode steps on its ScrollBar
 * model. Any other key keeps Qt's own handling.
 */
#include "frontends/qt/QtScrollBar.h"

#include "platform/ScrollBar.h"

#include <QKeyEvent>
#include <optional>

namespace {

// Maps a key to a scroll step, with both keys of each arrow pair alike. Any other key gives
// nullopt.
std::optional<ScrollCode> scrollCode(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return ScrollCode::LineUp;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return ScrollCode::LineDown;
    case Qt::Key_PageUp:
        return ScrollCode::PageUp;
    case Qt::Key_PageDown:
        return ScrollCode::PageDown;
    case Qt::Key_Home:
        return ScrollCode::Top;
    case Qt::Key_End:
        return ScrollCode::Bottom;
    default:
        return std::nullopt;
    }
}

} // namespace

QtScrollBar::QtScrollBar(ScrollBar& model, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent), bar(model) {
    setFocusPolicy(Qt::StrongFocus);
}

void QtScrollBar::keyPressEvent(QKeyEvent* event) {
    const std::optional<ScrollCode> code = scrollCode(event->key());
    if (!code) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    bar.scroll(*code);
    // Accepting the key keeps it from going on to the parent widget.
    event->accept();
}
