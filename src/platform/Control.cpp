/*
 * Keeps a control's parent form and bounds, and asks the form to repaint the old and the new area
 * whenever either changes. setParent also tells the old parent the control is hidden and the new
 * one it is shown, all inside one event of the owning form.
 */
#include "platform/Control.h"

#include "platform/Form.h"

Control::Control(Form& owner, Layer kindOfLayer) : owningForm(owner), layer(kindOfLayer) {}

void Control::setParent(Form* form) {
    if (form == parentForm) {
        return;
    }
    const Form::EventScope event(owningForm); // outside an event, the view hears of it now
    if (parentForm != nullptr) {
        parentForm->notifyShownChange(*this, false);
    }
    // The first call repaints the area in the old parent, the second in the new one.
    invalidate();
    parentForm = form;
    invalidate();
    if (parentForm != nullptr) {
        parentForm->notifyShownChange(*this, true);
    }
}

void Control::setBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                        std::int32_t height) {
    invalidate();
    bounds = {left, top, left + width, top + height};
    invalidate();
}

bool Control::contains(std::int32_t x, std::int32_t y) const {
    return bounds.contains(x, y);
}

void Control::invalidate() const {
    if (parentForm != nullptr) {
        parentForm->invalidate(bounds);
    }
}
