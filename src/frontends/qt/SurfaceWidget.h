#pragma once

#include "frontends/qt/ClientMouseRouter.h"

#include <QWidget>

class Form;

// The window's own surface: shows the form's painted controls in creation order. The windowed
// controls' widgets are its children and lie above everything it paints. A ClientMouseRouter
// gives the form the mouse over the surface and those widgets. It never takes the focus.
//
// Assistive technology sees the painted controls as children of the widget, after the
// windowed ones (SurfaceAccessible).
class SurfaceWidget : public QWidget {
public:
    // The form must outlive the widget.
    SurfaceWidget(Form& form, QWidget* parent);

    Form& shownForm() const { return form; }

    // Repaints what the form's controls and the drawing on its images have marked; to be
    // called once a handler has returned.
    void updateInvalidArea();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    Form& form;
    ClientMouseRouter mouseRouter{*this, form, [this] { updateInvalidArea(); }};
};
