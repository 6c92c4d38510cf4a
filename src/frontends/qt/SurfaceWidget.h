#pragma once

#include "frontends/qt/BitmapPainter.h"
#include "frontends/qt/ClientMouseRouter.h"
#include "frontends/qt/KeyRouter.h"
#include "platform/FormView.h"

#include <QWidget>
#include <functional>

class Form;

// The window's own surface: shows the form's painted controls in creation order. The windowed
// controls' widgets are its children and lie above everything it paints. A ClientMouseRouter
// gives the form the mouse over the surface and those widgets. It never takes the focus. As
// the form's view it repaints what the form reports once each event has been handled.
//
// Assistive technology sees the painted controls as children of the widget, after the
// windowed ones (SurfaceAccessible), and hears of them as they come and go.
class SurfaceWidget : public QWidget, public FormView {
public:
    // The form must outlive the widget.
    SurfaceWidget(Form& form, QWidget* parent);
    ~SurfaceWidget() override;

    Form& shownForm() const { return form; }
    // Gives the form the keys pressed on the windowed controls' widgets.
    KeyRouter& keyRouter() { return keys; }

    // Told of each painted control shown (true) or going (false), as the form tells the view.
    void setOnShownChange(std::function<void(const Control&, bool)> listener) {
        shownChange = std::move(listener);
    }

    void paintedControlShown(const Control& control) override;
    void paintedControlHidden(const Control& control) override;
    void showDamage(const Damage& damage) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void paintImagePart(QPainter& painter, const ImageArea& part);

    Form& form;
    ClientMouseRouter mouseRouter{*this, form};
    KeyRouter keys{form};
    std::function<void(const Control&, bool)> shownChange;
    BitmapPainter bitmapPainter;
};
