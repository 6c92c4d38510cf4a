#include "platform/qt/PaintedControlAccessible.h"

#include "platform/Control.h"
#include "platform/Label.h"

#include <QWidget>
#include <QWindow>

PaintedControlAccessible::PaintedControlAccessible(QWidget& shownOn, const Control& control)
    : surface(shownOn), shown(control) {}

QWindow* PaintedControlAccessible::window() const {
    return surface.window()->windowHandle();
}

QAccessibleInterface* PaintedControlAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(&surface);
}

QString PaintedControlAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name) {
        return {};
    }
    if (!shown.accessibleName().empty()) {
        return QString::fromStdString(shown.accessibleName());
    }
    if (const auto* label = dynamic_cast<const Label*>(&shown)) {
        return QString::fromStdString(label->Caption());
    }
    return QString::fromStdString(shown.Name());
}

QRect PaintedControlAccessible::rect() const {
    return {surface.mapToGlobal(QPoint(shown.Left(), shown.Top())),
            QSize(shown.Width(), shown.Height())};
}

QAccessible::Role PaintedControlAccessible::role() const {
    return dynamic_cast<const Label*>(&shown) != nullptr ? QAccessible::StaticText
                                                         : QAccessible::Graphic;
}
