#pragma once

#include <QAccessibleInterface>

class Control;
class QWidget;

// What assistive technology sees of one painted control on the widget that shows it: a label
// as static text named by its caption, an image or a shape as a graphic named by its
// accessible name or else its component name, at the control's place on the screen. It has
// no QObject; the widget's own interface creates it and deletes it before the control goes.
class PaintedControlAccessible : public QAccessibleInterface {
public:
    PaintedControlAccessible(QWidget& shownOn, const Control& control);

    const Control& control() const { return shown; }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override { return {}; }

private:
    QWidget& surface;
    const Control& shown;
};
