#include "platform/qt/SurfaceAccessible.h"

#include "platform/Form.h"
#include "platform/qt/PaintedControlAccessible.h"
#include "platform/qt/SurfaceWidget.h"

#include <algorithm>
#include <cstddef>

SurfaceAccessible::SurfaceAccessible(SurfaceWidget& surface)
    : QAccessibleWidget(&surface, QAccessible::Client), form(surface.shownForm()) {
    form.setOnShownChange(
        [this](const Control& control, bool shown) { shownChanged(control, shown); });
}

// Runs as the surface goes, before its form does.
SurfaceAccessible::~SurfaceAccessible() {
    form.setOnShownChange({});
    for (const auto& [control, id] : made) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

int SurfaceAccessible::childCount() const {
    return QAccessibleWidget::childCount() + static_cast<int>(form.paintedControls().size());
}

QAccessibleInterface* SurfaceAccessible::child(int index) const {
    const int windowed = QAccessibleWidget::childCount();
    if (index < windowed) {
        return index < 0 ? nullptr : QAccessibleWidget::child(index);
    }
    const auto painted = form.paintedControls();
    const auto at = static_cast<std::size_t>(index - windowed);
    return at < painted.size() ? interfaceFor(*painted[at]) : nullptr;
}

int SurfaceAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* paintedChild = dynamic_cast<const PaintedControlAccessible*>(child);
    if (paintedChild == nullptr) {
        return QAccessibleWidget::indexOfChild(child);
    }
    const auto painted = form.paintedControls();
    const auto found = std::find(painted.begin(), painted.end(), &paintedChild->control());
    if (found == painted.end()) {
        return -1;
    }
    return QAccessibleWidget::childCount() + static_cast<int>(found - painted.begin());
}

QAccessibleInterface* SurfaceAccessible::childAt(int x, int y) const {
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
        QAccessibleInterface* windowed = QAccessibleWidget::child(i);
        if (windowed != nullptr && !windowed->state().invisible &&
            windowed->rect().contains(x, y)) {
            return windowed;
        }
    }
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    const auto painted = form.paintedControls();
    const auto topmost = std::find_if(painted.rbegin(), painted.rend(), [at](const Control* c) {
        return c->contains(at.x(), at.y());
    });
    return topmost == painted.rend() ? nullptr : interfaceFor(**topmost);
}

void SurfaceAccessible::shownChanged(const Control& control, bool shown) {
    QAccessibleEvent event(interfaceFor(control),
                           shown ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&event);
    if (!shown) {
        const auto gone = made.find(&control);
        QAccessible::deleteAccessibleInterface(gone->second);
        made.erase(gone);
    }
}

QAccessibleInterface* SurfaceAccessible::interfaceFor(const Control& control) const {
    if (const auto found = made.find(&control); found != made.end()) {
        return QAccessible::accessibleInterface(found->second);
    }
    auto* created = new PaintedControlAccessible(*widget(), control);
    made.emplace(&control, QAccessible::registerAccessibleInterface(created));
    return created;
}

QAccessibleInterface* surfaceAccessibleFactory(const QString& /*className*/, QObject* object) {
    auto* surface = dynamic_cast<SurfaceWidget*>(object);
    return surface != nullptr ? new SurfaceAccessible(*surface) : nullptr;
}
