#pragma once

class Form;
class KeyRouter;
class QWidget;

// Makes a Qt widget on surface for each windowed control of the form, named, placed and
// spoken of as the control, and keeps the two in step: what the user does to the widget goes
// to the control, every change of the control's state shows on the widget, and the keys
// pressed on a widget reach the form first through keys, which moves the focus and works the
// control. The form's first control in tab order has the focus once the window is activated.
void createNativeControls(Form& form, QWidget& surface, KeyRouter& keys);
