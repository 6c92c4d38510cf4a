#pragma once

#include <QObject>
#include <map>

class Form;
class QWidget;
class WindowedControl;

// Hands the keys pressed on the windowed controls' widgets to the form, before the widgets or
// Qt's focus chain see them, and applies its answer: the focus moves where it says, and a key
// it keeps from the platform goes no further.
class KeyRouter : public QObject {
public:
    // The form must outlive the router.
    explicit KeyRouter(Form& form);

    // The widget shows the control; both must outlive the router.
    void add(QWidget& widget, WindowedControl& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form& form;
    std::map<const WindowedControl*, QWidget*> widgets;
    std::map<const QObject*, WindowedControl*> controls;
};
