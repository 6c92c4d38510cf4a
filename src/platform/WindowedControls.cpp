/*
 * Windowed controls' setters store state and call stateChanged so the native control follows;
 * click, setPosition and setText hold a Form::EventScope on the owner while running.
 */
#include "platform/Button.h"
#include "platform/ControlVisitor.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/ScrollBar.h"

#include <algorithm>

void Button::setCaption(std::string text) {
    caption = std::move(text);
    stateChanged();
}

void Button::click() const {
    const Form::EventScope event(owner());
    if (clicked) {
        clicked();
    }
}

void Button::accept(ControlVisitor& visitor) const {
    visitor.visitButton(*this);
}

void ScrollBar::setParams(std::int32_t min, std::int32_t max, std::int32_t small,
                          std::int32_t large) {
    minimum = min;
    // A max below min collapses the range: setParams(10, 5, 1, 1) gives Min = Max = 10 and moves
    // the position to 10, raising no change event.
    maximum = std::max(min, max);
    smallChange = small;
    largeChange = large;
    position = std::clamp(position, minimum, maximum);
    stateChanged();
}

void ScrollBar::setPosition(std::int32_t p) {
    const Form::EventScope event(owner());
    const std::int32_t clamped = std::clamp(p, minimum, maximum);
    // A position that clamping leaves unchanged returns early, with neither stateChanged nor the
    // change handler.
    if (clamped == position) {
        return;
    }
    position = clamped;
    stateChanged();
    if (changed) {
        changed();
    }
}

void ScrollBar::scroll(ScrollCode code) {
    // In 64 bits, so that no step can overflow before it is clamped.
    const std::int64_t at = position;
    std::int64_t to = at;
    switch (code) {
    case ScrollCode::LineUp:
        to = at - smallChange;
        break;
    case ScrollCode::LineDown:
        to = at + smallChange;
        break;
    case ScrollCode::PageUp:
        to = at - largeChange;
        break;
    case ScrollCode::PageDown:
        to = at + largeChange;
        break;
    case ScrollCode::Top:
        to = minimum;
        break;
    case ScrollCode::Bottom:
        to = maximum;
        break;
    }
    // Clamping before the cast keeps the value in int32 range: position 2147483600 plus a
    // smallChange of 100 is 2147483700, which clamps to Max.
    setPosition(static_cast<std::int32_t>(std::clamp<std::int64_t>(to, minimum, maximum)));
}

void ScrollBar::accept(ControlVisitor& visitor) const {
    visitor.visitScrollBar(*this);
}

void Edit::setText(std::string value) {
    const Form::EventScope event(owner());
    // Equal text returns early, so stateChanged fires only on a real change.
    if (value == text) {
        return;
    }
    text = std::move(value);
    stateChanged();
}

void Edit::accept(ControlVisitor& visitor) const {
    visitor.visitEdit(*this);
}
