#include "frontends/qt/ClientMouseRouter.h"

#include "frontends/qt/NativeWidgets.h"
#include "frontends/qt/QtConversions.h"
#include "platform/Form.h"
#include "platform/WindowedControl.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

constexpr std::array<Qt::MouseButton, 3> trackedButtons = {Qt::LeftButton, Qt::RightButton,
                                                           Qt::MiddleButton};

bool isPress(const QMouseEvent& event) {
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
}

bool isMouseEvent(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
           type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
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

// The modifier keys and the mouse buttons held, as Qt reports them: a press's own button among
// them, a release's not.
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

ClientMouseRouter::ClientMouseRouter(QWidget& routedSurface, Form& routedForm)
    : surface(routedSurface), form(routedForm) {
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
        // The event being passed on goes through; the copy Qt hands on to the surface when the
        // widget leaves it unhandled does not.
        return &receiver != passingTo;
    }
    // Qt hands a windowed control's event that it left unhandled on to the surface as a copy
    // that is not spontaneous; the form has seen the event already.
    if (&receiver == &surface && !event.spontaneous()) {
        return true;
    }
    const QPointF at =
        &receiver == &surface ? event.position() : receiver.mapTo(&surface, event.position());
    const QPoint pixel = pixelAt(at);
    const ShiftState shift = shiftState(event);
    MouseAnswer answer;
    switch (event.type()) {
    case QEvent::MouseMove:
        answer = form.mouseMove(shift, pixel.x(), pixel.y());
        break;
    case QEvent::MouseButtonRelease:
        answer = form.mouseRelease(mouseButton(event.button()), shift, pixel.x(), pixel.y());
        break;
    default:
        answer = form.mousePress(mouseButton(event.button()), shift, pixel.x(), pixel.y());
        break;
    }
    if (QWidget* focus = widgetFor(answer.focus)) {
        focus->setFocus(Qt::MouseFocusReason);
    }
    if (QWidget* to = widgetFor(answer.target)) {
        passOn(*to, event, at, answer.suppressDefault);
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

void ClientMouseRouter::passOn(QWidget& to, const QMouseEvent& event, QPointF at,
                               bool suppressDefault) {
    QMouseEvent passed(event.type(), to.mapFrom(&surface, at), event.scenePosition(),
                       event.globalPosition(), event.button(), buttonsPressedOn(to, event),
                       event.modifiers(), event.pointingDevice());
    passed.setTimestamp(event.timestamp());
    auto* suppression = dynamic_cast<DefaultSuppression*>(&to);
    if (suppression != nullptr) {
        suppression->suppressing = suppressDefault;
    }
    passingTo = &to;
    QCoreApplication::sendEvent(&to, &passed);
    passingTo = nullptr;
    if (suppression != nullptr) {
        suppression->suppressing = false;
    }
}

// The buttons of the event held that were pressed on the widget, this press's own among them.
Qt::MouseButtons ClientMouseRouter::buttonsPressedOn(QWidget& widget, const QMouseEvent& event) {
    Qt::MouseButtons buttons;
    for (std::size_t i = 0; i < trackedButtons.size(); ++i) {
        const Qt::MouseButton button = trackedButtons[i];
        if (isPress(event) && event.button() == button) {
            pressedOn[i] = &widget;
        } else if (!event.buttons().testFlag(button)) {
            pressedOn[i] = nullptr;
        }
        if (pressedOn[i] == &widget && event.buttons().testFlag(button)) {
            buttons |= button;
        }
    }
    return buttons;
}
