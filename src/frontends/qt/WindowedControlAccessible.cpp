/*
 * Accessible interfaces for windowed controls. NoTextAccessible gives empty answers to every text
 * query. ButtonAccessible adds the pressed and default states and a press action.
 * ScrollBarAccessible exposes the slider's value and range. Each hands out its extra interfaces
 * through interface_cast, pointing at itself.
 */
#include "frontends/qt/WindowedControlAccessible.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QScrollBar>

// There is no selection: an empty range at 0.
void NoTextAccessible::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

// There are no attributes, over an empty range at the offset asked for.
QString NoTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

ButtonAccessible::ButtonAccessible(QAbstractButton& button)
    : QAccessibleWidget(&button, QAccessible::Button) {}

QAbstractButton& ButtonAccessible::button() const {
    // The constructor was given a QAbstractButton, so the widget is one.
    return *static_cast<QAbstractButton*>(widget());
}

void* ButtonAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button().isDown();
    // Only a QPushButton has a default state; other buttons keep what the base set.
    if (const auto* push = qobject_cast<const QPushButton*>(widget())) {
        state.defaultButton = push->isDefault();
    }
    return state;
}

QStringList ButtonAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled()) {
        // The press action comes ahead of the base's actions. A disabled button offers none of its
        // own.
        names.prepend(pressAction());
    }
    return names;
}

void ButtonAccessible::doAction(const QString& actionName) {
    // A press on a disabled button goes to the base, like any other action.
    if (actionName == pressAction() && widget()->isEnabled()) {
        button().click();
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

ScrollBarAccessible::ScrollBarAccessible(QScrollBar& bar)
    : QAccessibleWidget(&bar, QAccessible::ScrollBar) {}

QScrollBar& ScrollBarAccessible::bar() const {
    return *static_cast<QScrollBar*>(widget());
}

void* ScrollBarAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString ScrollBarAccessible::text(QAccessible::Text t) const {
    // The value as decimal text: 42 gives "42". Other kinds of text come from the base.
    return t == QAccessible::Value ? QString::number(bar().value()) : QAccessibleWidget::text(t);
}

QVariant ScrollBarAccessible::currentValue() const {
    return bar().value();
}

void ScrollBarAccessible::setCurrentValue(const QVariant& value) {
    // QAbstractSlider::setValue keeps the value between minimum and maximum. A variant that is no
    // number gives 0.
    bar().setValue(value.toInt());
}

QVariant ScrollBarAccessible::maximumValue() const {
    return bar().maximum();
}

QVariant ScrollBarAccessible::minimumValue() const {
    return bar().minimum();
}

QVariant ScrollBarAccessible::minimumStepSize() const {
    return bar().singleStep();
}
