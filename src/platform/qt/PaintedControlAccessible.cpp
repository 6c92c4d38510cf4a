/*
 * Exposes a painted control, which has no widget of its own, to assistive technology as a
 * childless leaf under the interface of the widget showing it. Each query visits the control
 * again, so the role and name follow its current kind and caption. The screen rectangle comes from
 * mapping the control's surface coordinates to global ones.
 */
#include "platform/qt/PaintedControlAccessible.h"

#include "platform/Control.h"
#include "platform/ControlVisitor.h"
#include "platform/Label.h"

#include <QWidget>
#include <QWindow>
#include <string>

namespace {

// How assistive technology shows each kind of painted control: a label as static text with
// its caption, the others as graphics.
class AccessibleKind : public ControlVisitor {
public:
    // Visiting in the constructor fills in role and caption at once; only a label changes the
    // defaults.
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

} // namespace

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
    // The accessible name wins, then a label's caption, then the component name.
    if (!shown.accessibleName().empty()) {
        return QString::fromStdString(shown.accessibleName());
    }
    if (const std::string* caption = AccessibleKind(shown).caption) {
        return QString::fromStdString(*caption);
    }
    return QString::fromStdString(shown.Name());
}

// Only the top-left is mapped: a control at 10,20 on a surface whose origin is at 100,200 on
// screen is reported at 110,220.
QRect PaintedControlAccessible::rect() const {
    return {surface.mapToGlobal(QPoint(shown.Left(), shown.Top())),
            QSize(shown.Width(), shown.Height())};
}

QAccessible::Role PaintedControlAccessible::role() const {
    return AccessibleKind(shown).role;
}
