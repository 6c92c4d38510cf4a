#pragma once

#include <functional>

class Form;
class QWidget;

// Makes a Qt widget on surface for each windowed control of the form, named and placed as the
// control, and keeps the two in step: what the user does to the widget goes to the control,
// and every change of the control's state shows on the widget. afterHandler runs once a
// handler raised through a widget has returned (to repaint what it drew). Tab moves the focus
// among the widgets in the controls' tab order; the first one has it when the window is
// activated.
void createNativeControls(Form& form, QWidget& surface, std::function<void()> afterHandler);
