#include "frontends/qt/SurfaceAccessible.h"

#include "frontends/qt/EditBoxAccessible.h"
#include "frontends/qt/SurfaceWidget.h"
#include "frontends/qt/WindowedControlAccessible.h"
#include "platform/Control.h"
#include "platform/ControlVisitor.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/SpokenName.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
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
// accessible name or else its component name, at the control's place on the screen. A label's
// caption is its text, which screen readers read by word and place on the screen; the others
// have none. It has no QObject; the surface's interface creates it and deletes it before the
// control goes.
// Painted text has no selection and no cursor: those answers are NoTextAccessible's.
class PaintedControlAccessible : public QAccessibleInterface, public NoTextAccessible {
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
        return QString::fromStdString(spokenName(shown));
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

    QRect rect() const override {
        return {surface.mapToGlobal(QPoint(shown.Left(), shown.Top())),
                QSize(shown.Width(), shown.Height())};
    }
    QAccessible::Role role() const override { return AccessibleKind(shown).role; }
    QAccessible::State state() const override { return {}; }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : nullptr;
    }

    QString text(int startOffset, int endOffset) const override {
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    QRect characterRect(int offset) const override {
        const QString text = shownText();
        if (offset < 0 || offset >= text.size()) {
            return {};
        }
        // Labels are painted in the surface's font from their top-left corner.
        const QFontMetrics metrics(surface.font());
        const QRect control = rect();
        const int left = metrics.horizontalAdvance(text.left(offset));
        const int right = metrics.horizontalAdvance(text.left(offset + 1)); // kerning included
        return {control.left() + left, control.top(), right - left, control.height()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point)) {
                return offset;
            }
        }
        return -1;
    }
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString shownText() const {
        const std::string* caption = AccessibleKind(shown).caption;
        return caption != nullptr ? QString::fromStdString(*caption) : QString();
    }

    QWidget& surface;
    const Control& shown;
};

} // namespace

SurfaceAccessible::SurfaceAccessible(SurfaceWidget& surface)
    : QAccessibleWidget(&surface, QAccessible::Client), form(surface.shownForm()) {
    surface.setOnShownChange(
        [this](const Control& control, bool shown) { shownChanged(control, shown); });
}

// Runs as the surface goes, before its form does.
SurfaceAccessible::~SurfaceAccessible() {
    // While the widget itself goes, it is no surface any more, and tells nobody.
    if (auto* surface = dynamic_cast<SurfaceWidget*>(widget())) {
        surface->setOnShownChange({});
    }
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
    const auto fromTop = static_cast<std::size_t>(index - windowed);
    return fromTop < painted.size() ? interfaceFor(*painted[painted.size() - 1 - fromTop])
                                    : nullptr;
}

int SurfaceAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* paintedChild = dynamic_cast<const PaintedControlAccessible*>(child);
    if (paintedChild == nullptr) {
        return QAccessibleWidget::indexOfChild(child);
    }
    const auto painted = form.paintedControls();
    const auto found = std::find(painted.rbegin(), painted.rend(), &paintedChild->control());
    if (found == painted.rend()) {
        return -1;
    }
    return QAccessibleWidget::childCount() + static_cast<int>(found - painted.rbegin());
}

// Whatever a press there would reach.
QAccessibleInterface* SurfaceAccessible::childAt(int x, int y) const {
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    const Control* found = form.controlAt(at.x(), at.y());
    if (found == nullptr) {
        return nullptr;
    }
    if (!found->isWindowed()) {
        return interfaceFor(*found);
    }
    auto* native = widget()->findChild<QWidget*>(QString::fromStdString(found->Name()),
                                                 Qt::FindDirectChildrenOnly);
    return native == nullptr ? nullptr : QAccessible::queryAccessibleInterface(native);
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
    if (auto* surface = dynamic_cast<SurfaceWidget*>(object)) {
        return new SurfaceAccessible(*surface);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(object)) {
        return new EditBoxAccessible(*edit);
    }
    if (auto* button = qobject_cast<QPushButton*>(object)) {
        return new ButtonAccessible(*button);
    }
    if (auto* bar = qobject_cast<QScrollBar*>(object)) {
        return new ScrollBarAccessible(*bar);
    }
    return nullptr;
}
