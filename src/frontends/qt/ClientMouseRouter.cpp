#include "frontends/qt/ClientMouseRouter.h"

#include "platform/Form.h"
#include "platform/WindowedControl.h"
#include "frontends/qt/QtConversions.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <optional>

namespace {

constexpr std::array<Qt::MouseButton, 3> trackedButtons = {Qt::LeftButton, Qt::RightButton,
                                                           Qt::MiddleButton};

std::optional<std::size_t> trackedIndex(Qt::MouseButton button) {
    for (std::size_t i = 0; i < trackedButtons.size(); ++i) {
        if (trackedButtons[i] == button) {
            return i;
        }
    }
    return std::nullopt;
}

bool isMouseEvent(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
           type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
}

// Qt turns the second press of a double click into an event of its own.
bool isPress(const QMouseEvent& event) {
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
}

MouseButton mouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::Other;
    }
}

// The modifier keys and the mouse buttons held, as a mouse handler sees them.
ShiftState shiftState(const QMouseEvent& event) {
    ShiftState shift;
    const auto add = [&shift](bool held, ShiftFlag flag) {
        if (held) {
            shift = shift | flag;
        }
    };
    add(event.modifiers().testFlag(Qt::ShiftModifier), ShiftFlag::Shift);
    add(event.modifiers().testFlag(Qt::AltModifier), ShiftFlag::Alt);
    add(event.modifiers().testFlag(Qt::ControlModifier), ShiftFlag::Ctrl);
    add(event.buttons().testFlag(Qt::LeftButton), ShiftFlag::Left);
    add(event.buttons().testFlag(Qt::RightButton), ShiftFlag::Right);
    add(event.buttons().testFlag(Qt::MiddleButton), ShiftFlag::Middle);
    add(event.type() == QEvent::MouseButtonDblClick, ShiftFlag::Double);
    return shift;
}

} // namespace

ClientMouseRouter::ClientMouseRouter(QWidget& routedSurface, Form& routedForm,
                                     std::function<void()> afterEvent)
    : surface(routedSurface), form(routedForm), handled(std::move(afterEvent)) {
    // Before any filter of the widgets' own, so that those see only what reaches the widget.
    QCoreApplication::instance()->installEventFilter(this);
}

bool ClientMouseRouter::eventFilter(QObject* watched, QEvent* event) {
    if (!isMouseEvent(event->type()) || !watched->isWidgetType()) {
        return false;
    }
    auto& receiver = static_cast<QWidget&>(*watched);
    if (&receiver != &surface && receiver.parentWidget() != &surface) {
        return false;
    }
    return routedElsewhere(receiver, *static_cast<QMouseEvent*>(event));
}

bool ClientMouseRouter::routedElsewhere(QWidget& receiver, QMouseEvent& event) {
    if (passingTo != nullptr) {
        // The event being passed on, or the copy of it that Qt hands on to the surface when
        // the windowed control leaves it unhandled.
        if (&receiver != passingTo) {
            return true;
        }
        recordPress(receiver, event);
        return false;
    }
    // Qt hands a windowed control's event that it left unhandled on to the surface as a copy
    // that is not spontaneous; the form has seen the event already.
    if (&receiver == &surface && !event.spontaneous()) {
        return true;
    }
    const QPointF at =
        &receiver == &surface ? event.position() : receiver.mapTo(&surface, event.position());
    const QPoint pixel = pixelAt(at);
    forgetReleasedButtons(event, pixel);
    WindowedControl* target = nullptr;
    switch (event.type()) {
    case QEvent::MouseMove:
        target = form.mouseMove(shiftState(event), pixel.x(), pixel.y());
        break;
    case QEvent::MouseButtonRelease:
        target = form.mouseRelease(mouseButton(event.button()), pixel.x(), pixel.y());
        break;
    default:
        target =
            form.mousePress(mouseButton(event.button()), shiftState(event), pixel.x(), pixel.y());
        break;
    }
    handled();
    QWidget* to = widgetFor(target);
    if (to == &receiver) {
        recordPress(receiver, event);
        return false;
    }
    if (to != nullptr) {
        passOn(*to, event, at);
    }
    event.accept();
    return true;
}

QWidget* ClientMouseRouter::widgetFor(const WindowedControl* control) const {
    if (control == nullptr) {
        return nullptr;
    }
    return surface.findChild<QWidget*>(fromUtf8(control->Name()), Qt::FindDirectChildrenOnly);
}

void ClientMouseRouter::recordPress(QWidget& receiver, const QMouseEvent& event) {
    if (!isPress(event)) {
        return;
    }
    if (const auto i = trackedIndex(event.button())) {
        pressedOn[*i] = &receiver;
    }
}

void ClientMouseRouter::passOn(QWidget& to, const QMouseEvent& event, QPointF at) {
    const QPointF position = to.mapFrom(&surface, at);
    const Qt::MouseButtons buttons =
        event.buttons() & (buttonsPressedOn(to) | (isPress(event) ? event.button() : Qt::NoButton));
    if (isPress(event) && to.isEnabled() && (to.focusPolicy() & Qt::ClickFocus) != 0) {
        to.setFocus(Qt::MouseFocusReason);
    }
    QMouseEvent passed(event.type(), position, event.scenePosition(), event.globalPosition(),
                       event.button(), buttons, event.modifiers(), event.pointingDevice());
    passed.setTimestamp(event.timestamp());
    passingTo = &to;
    QCoreApplication::sendEvent(&to, &passed);
    passingTo = nullptr;
}

// Keeps only the buttons still held, and the one this event releases until it is routed; a
// press starts its button anew. A release Qt never delivered (a popup took it) is forgotten
// at the next event, by the form too.
void ClientMouseRouter::forgetReleasedButtons(const QMouseEvent& event, QPoint at) {
    for (std::size_t i = 0; i < trackedButtons.size(); ++i) {
        const Qt::MouseButton button = trackedButtons[i];
        const bool ownButton = event.button() == button;
        const bool stillHeld = event.buttons().testFlag(button) && !(isPress(event) && ownButton);
        const bool releasedNow = event.type() == QEvent::MouseButtonRelease && ownButton;
        if (!stillHeld && !releasedNow) {
            pressedOn[i] = nullptr;
            if (button == Qt::LeftButton && form.leftButtonHeld()) {
                form.mouseRelease(MouseButton::Left, at.x(), at.y());
            }
        }
    }
}

Qt::MouseButtons ClientMouseRouter::buttonsPressedOn(const QWidget& widget) const {
    Qt::MouseButtons buttons;
    for (std::size_t i = 0; i < trackedButtons.size(); ++i) {
        if (pressedOn[i] == &widget) {
            buttons |= trackedButtons[i];
        }
    }
    return buttons;
}
