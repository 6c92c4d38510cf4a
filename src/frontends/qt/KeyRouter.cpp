/*
 * Turns Qt key presses on registered widgets into the form's KeyStroke and hands them to
 * Form::keyDown, using an event filter. add records the pairing in both directions: one map finds
 * the control for a watched widget, the other finds the widget for the control that the form names
 * for focus.
 */
#include "frontends/qt/KeyRouter.h"

#include "platform/Form.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

// Keys the form does not tell apart become Key::Other. Backtab maps to Tab, and keyStroke supplies
// its shift.
Key keyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_PageUp:
        return Key::PageUp;
    case Qt::Key_PageDown:
        return Key::PageDown;
    case Qt::Key_Home:
        return Key::Home;
    case Qt::Key_End:
        return Key::End;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Space:
        return Key::Space;
    default:
        return Key::Other;
    }
}

KeyStroke keyStroke(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers();
    // Qt reports Shift+Tab as Key_Backtab, so Backtab counts as shifted whatever the modifier
    // flags say.
    return {keyOf(event.key()), held.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab,
            held.testFlag(Qt::AltModifier), held.testFlag(Qt::ControlModifier),
            held.testFlag(Qt::MetaModifier)};
}

} // namespace

KeyRouter::KeyRouter(Form& routedForm) : form(routedForm) {}

void KeyRouter::add(QWidget& widget, WindowedControl& control) {
    widgets[&control] = &widget;
    controls[&widget] = &control;
    widget.installEventFilter(this);
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto found = controls.find(watched);
    if (found == controls.end()) {
        return false;
    }
    const KeyAnswer answer =
        form.keyDown(*found->second, keyStroke(*static_cast<QKeyEvent*>(event)));
    if (answer.focus != nullptr) {
        // at throws if the form names a control that was never added here.
        widgets.at(answer.focus)->setFocus(Qt::TabFocusReason);
    }
    // true stops the key before the widget sees it; false lets it through.
    return answer.suppressDefault;
}
