#pragma once

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

// Set while the router hands a native widget an event whose platform default the form keeps
// from happening (a middle press's autoscroll or paste): the widget then only receives it.
class DefaultSuppression {
public:
    bool suppressing = false;
};

// A Qt widget shown for a windowed control, which leaves a suppressed event unhandled.
template <typename Widget> class NativeWidget : public Widget, public DefaultSuppression {
public:
    using Widget::Widget;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        suppressing ? event->accept() : Widget::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        suppressing ? event->accept() : Widget::mouseDoubleClickEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        suppressing ? event->accept() : Widget::mouseReleaseEvent(event);
    }
};

using QtButton = NativeWidget<QPushButton>;
using QtEdit = NativeWidget<QLineEdit>;

// The native control of a ScrollBar, horizontal. Its arrows, track and thumb are Qt's; the
// positions they reach go to the model, and its keys reach the form first.
class QtScrollBar : public NativeWidget<QScrollBar> {
public:
    explicit QtScrollBar(QWidget* parent) : NativeWidget<QScrollBar>(Qt::Horizontal, parent) {}
};
