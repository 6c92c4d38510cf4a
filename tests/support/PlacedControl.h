#pragma once

#include "platform/Control.h"
#include "platform/Form.h"

// Shows the control on the form under that name, at those bounds.
inline void place(Control& control, Form& form, const char* name, int left, int top, int width,
                  int height) {
    control.setParent(&form);
    control.setName(name);
    control.setBounds(left, top, width, height);
}
