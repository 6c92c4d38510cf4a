/*
 * Builds what assistive technology sees of a surface. Children are the windowed controls as the
 * base class counts them, followed by the painted controls in the form's order. interfaceFor makes
 * each painted control's interface on first use, registers it with Qt's cache and keeps its id, so
 * later queries return the same one. The form's shown-change callback announces each control as it
 * appears or goes, and drops the cached interface of one that goes.
 */
#include "platform/qt/SurfaceAccessible.h"

#include "platform/Control.h"
#include "platform/ControlVisitor.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/qt/SurfaceWidget.h"

#include <QWindow>
#include <algorithm>
#include <cstddef>
#include <string>

namespace {

// How assistive technology shows each kind of painted control: a label as static text with
// its caption, the others as graphics.
class AccessibleKind : public ControlVisitor {
public:
    explicit AccessibleKind(const Control& control) { control.accept(*this); }

    QAccessible::Role role = QAccessible::Graphic;
    const std::string* caption = nullptr;

    void visitImage(const Image& /*image*/) override {}
    void visitLabel(const Label& label) override {
        role = QAccessible::StaticText;
        caption = &label.Caption();
    }
    void visitShape(const Shape& /*shape*/) override {}
};

// What assistive technology sees of one painted control on the widget that shows it: a label
// as static text named by its caption, an image or a shape as a graphic named by its
// accessible name or else its component name, at the control's place on the screen. It has
// no QObject; the surface's interface creates it and deletes it before the control goes.
class PaintedControlAccessible : public QAccessibleInterface {
public:
    PaintedControlAccessible(QWidget& shownOn, const Control& control)
        : surface(shownOn), shown(control) {}

    const Control& control() const { return shown; }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return surface.window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&surface);
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) {
            return {};
        }
        if (!shown.accessibleName().empty()) {
            return QString::fromStdString(shown.accessibleName());
        }
        // Only a label yields a caption, so an image or shape without an accessible name falls
        // back to Name().
        if (const std::string* caption = AccessibleKind(shown).caption) {
            return QString::fromStdString(*caption);
        }
        return QString::fromStdString(shown.Name());
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

    // Control coordinates are relative to the surface, so only the top-left is mapped to the
    // screen.
    QRect rect() const override {
        return {surface.mapToGlobal(QPoint(shown.Left(), shown.Top())),
                QSize(shown.Width(), shown.Height())};
    }
    QAccessible::Role role() const override { return AccessibleKind(shown).role; }
    QAccessible::State state() const override { return {}; }

private:
    QWidget& surface;
    const Control& shown;
};

} // namespace

SurfaceAccessible::SurfaceAccessible(SurfaceWidget& surface)
    : QAccessibleWidget(&surface, QAccessible::Client), form(surface.shownForm()) {
    // The destructor clears this callback, so the form stops calling into this interface once it
    // is gone.
    form.setOnShownChange(
        [this](const Control& control, bool shown) { shownChanged(control, shown); });
}

// Runs as the surface goes, before its form does.
SurfaceAccessible::~SurfaceAccessible() {
    form.setOnShownChange({});
    // Qt's cache owns these interfaces, so they are released by id.
    for (const auto& [control, id] : made) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

int SurfaceAccessible::childCount() const {
    return QAccessibleWidget::childCount() + static_cast<int>(form.paintedControls().size());
}

QAccessibleInterface* SurfaceAccessible::child(int index) const {
    const int windowed = QAccessibleWidget::childCount();
    // Negative indexes give null. With 2 windowed and 3 painted controls, index 4 is painted[2]
    // and index 5 gives null.
    if (index < windowed) {
        return index < 0 ? nullptr : QAccessibleWidget::child(index);
    }
    const auto painted = form.paintedControls();
    const auto at = static_cast<std::size_t>(index - windowed);
    return at < painted.size() ? interfaceFor(*painted[at]) : nullptr;
}

int SurfaceAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Only painted controls have interfaces of this class; any other child is left to the base
    // class.
    const auto* paintedChild = dynamic_cast<const PaintedControlAccessible*>(child);
    if (paintedChild == nullptr) {
        return QAccessibleWidget::indexOfChild(child);
    }
    const auto painted = form.paintedControls();
    const auto found = std::find(painted.begin(), painted.end(), &paintedChild->control());
    if (found == painted.end()) {
        return -1;
    }
    // Offset by the windowed count, matching child(); the match is by control pointer.
    return QAccessibleWidget::childCount() + static_cast<int>(found - painted.begin());
}

QAccessibleInterface* SurfaceAccessible::childAt(int x, int y) const {
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
        QAccessibleInterface* windowed = QAccessibleWidget::child(i);
        // Hidden windowed controls are skipped, so a point over one falls through to what is
        // painted beneath it.
        if (windowed != nullptr && !windowed->state().invisible &&
            windowed->rect().contains(x, y)) {
            return windowed;
        }
    }
    // The point arrives in screen coordinates, but painted controls test surface coordinates.
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    const auto painted = form.paintedControls();
    // Searching from the end finds the topmost, because later controls are painted over earlier
    // ones.
    const auto topmost = std::find_if(painted.rbegin(), painted.rend(), [at](const Control* c) {
        return c->contains(at.x(), at.y());
    });
    return topmost == painted.rend() ? nullptr : interfaceFor(**topmost);
}

void SurfaceAccessible::shownChanged(const Control& control, bool shown) {
    QAccessibleEvent event(interfaceFor(control),
                           shown ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&event);
    // The interface is deleted only after the event has been sent, so it is still valid while the
    // event goes out.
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
    // Registering hands ownership to Qt's cache and returns the id that is kept in made.
    made.emplace(&control, QAccessible::registerAccessibleInterface(created));
    return created;
}

// Any other object gets null, which leaves the choice of interface to Qt.
QAccessibleInterface* surfaceAccessibleFactory(const QString& /*className*/, QObject* object) {
    auto* surface = dynamic_cast<SurfaceWidget*>(object);
    return surface != nullptr ? new SurfaceAccessible(*surface) : nullptr;
}
