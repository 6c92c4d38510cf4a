#pragma once

#include "platform/DrawingSurface.h"
#include "platform/Mouse.h"
#include "platform/qt/ClientMouseRouter.h"

#include <QWidget>
#include <vector>

class Form;

// The window's own surface: shows the form's painted controls in creation order and feeds
// it the mouse. The windowed controls are its child widgets and lie above everything it
// paints. It never takes the focus.
//
// Between the surface and its windowed controls a ClientMouseRouter decides who receives
// the mouse; among the painted controls the form decides. So every event that reaches the
// surface is passed on to the form, except that a point outside the part of the surface on
// screen reaches a painted control only while that control holds the mouse.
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
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void press(const QMouseEvent& event, ShiftState extra);
    bool reachesControls(QPoint point) const;
    std::vector<PixelRect> windowedControlAreas() const;

    Form& form;
    ClientMouseRouter windowedControlsRouter{*this};
};
