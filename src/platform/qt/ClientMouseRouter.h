#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>

class QMouseEvent;

// Routes the mouse between a window's surface and the windowed controls on it (its child
// widgets), which lie above everything the surface paints. A left press makes the widget
// pressed hold the mouse until the left button is released: meanwhile every motion, press
// and release goes to it. Otherwise each event goes to the widget under the pointer, for
// right and middle presses hold nothing.
//
// Qt instead gives every event made while any button is down to the widget pressed first.
// Installed as an event filter on the surface and, as they are added, on its child widgets,
// the router passes each event Qt delivers to the wrong one on to the right one, as an
// ordinary event of that widget's own: at its position there, with only the buttons pressed
// on it held, and a press giving it the focus as a click would.
class ClientMouseRouter : public QObject {
public:
    // The surface must outlive the router.
    explicit ClientMouseRouter(QWidget& surface);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True if the event was passed on or dropped, and must not reach receiver.
    bool routedElsewhere(QWidget& receiver, QMouseEvent& event);
    void recordPress(QWidget& receiver, const QMouseEvent& event);
    QWidget& target(QPoint at) const;
    QWidget* windowedControlAt(QPoint at) const;
    void passOn(QWidget& to, const QMouseEvent& event, QPointF at);
    void forgetReleasedButtons(const QMouseEvent& event);
    Qt::MouseButtons buttonsPressedOn(const QWidget& widget) const;

    QWidget& surface;
    // The widget each of the left, right and middle buttons was pressed on while it is held.
    std::array<QPointer<QWidget>, 3> pressedOn;
    // The widget an event is being passed on to, while it is.
    QWidget* passingTo = nullptr;
};
