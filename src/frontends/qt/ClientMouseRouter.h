#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class Form;
class QMouseEvent;

// Turns Qt's delivery of the mouse over a window's surface and its windowed controls' widgets
// into the form's routing: every event is given to the form, which decides who receives it
// and calls the painted controls' handlers; an event the form gives a windowed control goes
// to that control's widget.
//
// Qt gives every event made while any button is down to the widget pressed first. As an event
// filter of the application, the router takes each event for the surface or one of its child
// widgets where Qt delivers it and passes it on to the widget the form names, as an
// ordinary event of that widget's own: at its position there, with only the buttons pressed
// on it held, and a press giving it the focus as a click would.
class ClientMouseRouter : public QObject {
public:
    // The surface and the form must outlive the router; afterEvent runs once the form has
    // handled an event (to repaint what its handlers drew).
    ClientMouseRouter(QWidget& surface, Form& form, std::function<void()> afterEvent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True if the event was passed on or dealt with, and must not reach receiver.
    bool routedElsewhere(QWidget& receiver, QMouseEvent& event);
    QWidget* widgetFor(const class WindowedControl* control) const;
    void recordPress(QWidget& receiver, const QMouseEvent& event);
    void passOn(QWidget& to, const QMouseEvent& event, QPointF at);
    void forgetReleasedButtons(const QMouseEvent& event, QPoint at);
    Qt::MouseButtons buttonsPressedOn(const QWidget& widget) const;

    QWidget& surface;
    Form& form;
    std::function<void()> handled;
    // The widget each of the left, right and middle buttons was pressed on while it is held.
    std::array<QPointer<QWidget>, 3> pressedOn;
    // The widget an event is being passed on to, while it is.
    QWidget* passingTo = nullptr;
};
