/*
 * Builds the Qt widgets for a form's windowed controls with a visitor. make remembers the control
 * and dispatches on its type. Each visit method creates the matching widget, names, places and
 * registers it through placed, and wires it both ways. A show lambda copies the control's state
 * onto the widget; it runs once and is then set as the control's state-change callback. A signal
 * connection sends the user's changes back to the control.
 */
#include "frontends/qt/NativeControls.h"

#include "frontends/qt/KeyRouter.h"
#include "frontends/qt/NativeWidgets.h"
#include "frontends/qt/QtConversions.h"
#include "platform/Button.h"
#include "platform/ControlVisitor.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/ScrollBar.h"
#include "platform/SpokenName.h"

namespace {

class NativeControlMaker : public ControlVisitor {
public:
    NativeControlMaker(QWidget& parent, KeyRouter& keys) : surface(parent), keyRouter(keys) {}

    // The controls' own are const to a visitor; the widgets change them as the user works them.
    void make(WindowedControl& control) {
        // current must be set before accept, because the visit methods reach the mutable control
        // through it rather than through their const parameter.
        current = &control;
        control.accept(*this);
    }

    void visitButton(const Button& /*button*/) override {
        auto& button = static_cast<Button&>(*current);
        auto* widget = placed(new QtButton(&surface));
        const auto show = [&button, widget] { widget->setText(fromUtf8(button.Caption())); };
        show();
        button.setOnStateChange(show);
        QObject::connect(widget, &QPushButton::clicked, widget, [&button] { button.click(); });
    }

    void visitScrollBar(const ScrollBar& /*scrollBar*/) override {
        auto& bar = static_cast<ScrollBar&>(*current);
        auto* widget = placed(new QtScrollBar(&surface));
        const auto show = [&bar, widget] {
            widget->setRange(bar.Min(), bar.Max());
            widget->setSingleStep(bar.SmallChange());
            widget->setPageStep(bar.LargeChange());
            widget->setValue(bar.Position());
        };
        show();
        bar.setOnStateChange(show);
        QObject::connect(widget, &QScrollBar::valueChanged, widget,
                         [&bar](int position) { bar.setPosition(position); });
    }

    void visitEdit(const Edit& /*edit*/) override {
        auto& edit = static_cast<Edit&>(*current);
        auto* widget = placed(new QtEdit(&surface));
        const auto show = [&edit, widget] {
            const QString text = fromUtf8(edit.Text());
            // Setting an unchanged text again would move the box's cursor to the end, so only a
            // differing text is set.
            if (widget->text() != text) {
                widget->setText(text);
            }
        };
        show();
        edit.setOnStateChange(show);
        // textEdited, unlike textChanged, comes only from the user, so the setText in show does
        // not loop back into the control.
        QObject::connect(widget, &QLineEdit::textEdited, widget,
                         [&edit](const QString& text) { edit.setText(text.toStdString()); });
    }

private:
    // Named as the control, so that the router finds it; the form gives the focus, by Tab and
    // by a click, so Qt gives none of its own.
    template <typename Widget> Widget* placed(Widget* widget) {
        widget->setObjectName(fromUtf8(current->Name()));
        widget->setGeometry(toQRect(current->boundsRect()));
        widget->setAccessibleName(fromUtf8(spokenName(*current)));
        // TabFocus rather than StrongFocus, so a click gives no focus of Qt's own.
        widget->setFocusPolicy(Qt::TabFocus);
        widget->setContextMenuPolicy(current->hasContextMenu() ? Qt::DefaultContextMenu
                                                               : Qt::NoContextMenu);
        // Registered before being returned, so its keys reach the form from the start.
        keyRouter.add(*widget, *current);
        return widget;
    }

    QWidget& surface;
    KeyRouter& keyRouter;
    WindowedControl* current = nullptr;
};

} // namespace

void createNativeControls(Form& form, QWidget& surface, KeyRouter& keys) {
    NativeControlMaker maker(surface, keys);
    for (WindowedControl* control : form.windowedControls()) {
        maker.make(*control);
    }
    // The first control's widget is found by the object name that placed gave it, among the
    // surface's direct children only.
    if (const WindowedControl* first = form.firstFocus()) {
        // Once the window is activated.
        surface.findChild<QWidget*>(fromUtf8(first->Name()), Qt::FindDirectChildrenOnly)
            ->setFocus();
    }
}
