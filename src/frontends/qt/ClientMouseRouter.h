#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>

class Form;
class QMouseEvent;
class WindowedControl;

// Turns Qt's delivery of the mouse over a window's surface and its windowed controls' widgets
// into calls on the form, and applies the form's answer: the event goes on to the widget of
// the windowed control the form names, as an ordinary event of that widget's own at its
// position there, that widget takes the focus when the answer gives it, and an event the form
// has dealt with goes no further. Qt itself holds the pointer for the widget pressed first
// while any button is down, so a capture the answer asks for is already in place, and every
// event reaches the router. A widget sees only the buttons pressed on it held, as Qt's own
// widgets ignore a press while another button is down.
class ClientMouseRouter : public QObject {
public:
    // The surface and the form must outlive the router.
    ClientMouseRouter(QWidget& surface, Form& form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True if the event was passed on or dealt with, and must not reach receiver.
    bool routedElsewhere(QWidget& receiver, QMouseEvent& event);
    QWidget* widgetFor(const WindowedControl* control) const;
    void passOn(QWidget& to, const QMouseEvent& event, QPointF at, bool suppressDefault);
    Qt::MouseButtons buttonsPressedOn(QWidget& widget, const QMouseEvent& event);

    QWidget& surface;
    Form& form;
    // The widget each of the left, right and middle buttons was pressed on while it is held.
    std::array<QPointer<QWidget>, 3> pressedOn;
    // The widget an event is being passed on to, while it is.
    QWidget* passingTo = nullptr;
};
