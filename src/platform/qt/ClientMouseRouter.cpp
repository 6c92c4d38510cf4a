#include "platform/qt/ClientMouseRouter.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QtMath>
#include <optional>

namespace {

constexpr std::array<Qt::MouseButton, 3> trackedButtons = {Qt::LeftButton, Qt::RightButton,
                                                           Qt::MiddleButton};
constexpr std::size_t leftButton = 0; // in trackedButtons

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

QPoint pixelAt(QPointF position) {
    return {qFloor(position.x()), qFloor(position.y())};
}

} // namespace

ClientMouseRouter::ClientMouseRouter(QWidget& routedSurface) : surface(routedSurface) {
    surface.installEventFilter(this);
}

bool ClientMouseRouter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &surface &&
        (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) {
            if (event->type() == QEvent::ChildAdded) {
                child->installEventFilter(this);
            } else {
                child->removeEventFilter(this);
            }
        }
        return false;
    }
    if (!isMouseEvent(event->type())) {
        return false;
    }
    return routedElsewhere(*static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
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
    forgetReleasedButtons(event);
    const QPointF at =
        &receiver == &surface ? event.position() : receiver.mapTo(&surface, event.position());
    QWidget& to = target(pixelAt(at));
    if (&to == &receiver) {
        recordPress(receiver, event);
        return false;
    }
    // Qt hands a windowed control's event that it left unhandled on to the surface as a copy
    // that is not spontaneous; it belongs to that control and goes no further.
    if (&receiver == &surface && !event.spontaneous()) {
        return true;
    }
    passOn(to, event, at);
    event.accept();
    return true;
}

void ClientMouseRouter::recordPress(QWidget& receiver, const QMouseEvent& event) {
    if (!isPress(event)) {
        return;
    }
    if (const auto i = trackedIndex(event.button())) {
        pressedOn[*i] = &receiver;
    }
}

QWidget& ClientMouseRouter::target(QPoint at) const {
    if (QWidget* holder = pressedOn[leftButton]) {
        return *holder;
    }
    QWidget* windowed = windowedControlAt(at);
    return windowed != nullptr ? *windowed : surface;
}

// The windowed control shown at that point: one scrolled out of view is hidden by the
// window's own scroll bars.
QWidget* ClientMouseRouter::windowedControlAt(QPoint at) const {
    QWidget* window = surface.window();
    QWidget* shown = window->childAt(surface.mapTo(window, at));
    while (shown != nullptr && shown->parentWidget() != &surface) {
        shown = shown->parentWidget();
    }
    return shown;
}

void ClientMouseRouter::passOn(QWidget& to, const QMouseEvent& event, QPointF at) {
    const QPointF position = &to == &surface ? at : to.mapFrom(&surface, at);
    Qt::MouseButtons buttons = event.buttons();
    if (&to != &surface) {
        buttons &= buttonsPressedOn(to) | (isPress(event) ? event.button() : Qt::NoButton);
        if (isPress(event) && to.isEnabled() && (to.focusPolicy() & Qt::ClickFocus) != 0) {
            to.setFocus(Qt::MouseFocusReason);
        }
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
// at the next event.
void ClientMouseRouter::forgetReleasedButtons(const QMouseEvent& event) {
    for (std::size_t i = 0; i < trackedButtons.size(); ++i) {
        const Qt::MouseButton button = trackedButtons[i];
        const bool ownButton = event.button() == button;
        const bool stillHeld = event.buttons().testFlag(button) && !(isPress(event) && ownButton);
        const bool releasedNow = event.type() == QEvent::MouseButtonRelease && ownButton;
        if (!stillHeld && !releasedNow) {
            pressedOn[i] = nullptr;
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
