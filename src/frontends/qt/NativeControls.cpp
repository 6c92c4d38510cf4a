#include "frontends/qt/NativeControls.h"

#include "platform/Button.h"
#include "platform/ControlVisitor.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/ScrollBar.h"
#include "frontends/qt/QtConversions.h"
#include "frontends/qt/QtScrollBar.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <map>
#include <utility>

namespace {

class NativeControlMaker : public ControlVisitor {
public:
    NativeControlMaker(QWidget& parent, std::function<void()> afterHandler)
        : surface(parent), repaint(std::move(afterHandler)) {}

    // The controls' own are const to a visitor; the widgets change them as the user works them.
    void make(WindowedControl& control) {
        current = &control;
        control.accept(*this);
    }

    void visitButton(const Button& /*button*/) override {
        auto& button = static_cast<Button&>(*current);
        // Clicks on Enter and Return while it has the focus, as on Space; Qt's own does that
        // only inside dialogs.
        auto* widget = placed(new QPushButton(&surface));
        widget->setAutoDefault(true);
        const auto show = [&button, widget] { widget->setText(fromUtf8(button.Caption())); };
        show();
        button.setOnStateChange(show);
        QObject::connect(widget, &QPushButton::clicked, widget, [repaint = repaint, &button] {
            button.click();
            repaint();
        });
    }

    void visitScrollBar(const ScrollBar& /*scrollBar*/) override {
        auto& bar = static_cast<ScrollBar&>(*current);
        auto* widget = placed(new QtScrollBar(bar, &surface));
        const auto show = [&bar, widget] {
            widget->setRange(bar.Min(), bar.Max());
            widget->setSingleStep(bar.SmallChange());
            widget->setPageStep(bar.LargeChange());
            widget->setValue(bar.Position());
        };
        show();
        bar.setOnStateChange(show);
        QObject::connect(widget, &QScrollBar::valueChanged, widget,
                         [repaint = repaint, &bar](int position) {
                             bar.setPosition(position);
                             repaint();
                         });
    }

    void visitEdit(const Edit& /*edit*/) override {
        auto& edit = static_cast<Edit&>(*current);
        auto* widget = placed(new QLineEdit(&surface));
        const auto show = [&edit, widget] {
            const QString text = fromUtf8(edit.Text());
            if (widget->text() != text) {
                widget->setText(text);
            }
        };
        show();
        edit.setOnStateChange(show);
        QObject::connect(widget, &QLineEdit::textEdited, widget,
                         [&edit](const QString& text) { edit.setText(text.toStdString()); });
    }

    std::vector<std::pair<std::int32_t, QWidget*>> tabStops;

private:
    template <typename Widget> Widget* placed(Widget* widget) {
        widget->setObjectName(fromUtf8(current->Name()));
        const PixelRect b = current->boundsRect();
        widget->setGeometry(b.left, b.top, b.right - b.left, b.bottom - b.top);
        if (!current->accessibleName().empty()) {
            widget->setAccessibleName(fromUtf8(current->accessibleName()));
        }
        tabStops.emplace_back(current->TabOrder(), widget);
        return widget;
    }

    QWidget& surface;
    std::function<void()> repaint;
    WindowedControl* current = nullptr;
};

} // namespace

void createNativeControls(Form& form, QWidget& surface, std::function<void()> afterHandler) {
    NativeControlMaker maker(surface, std::move(afterHandler));
    for (WindowedControl* control : form.windowedControls()) {
        maker.make(*control);
    }
    auto& stops = maker.tabStops;
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
    }
    if (!stops.empty()) {
        stops.front().second->setFocus(); // once the window is activated
    }
}
