#include "window/Main.h"

#include "figure/PointPlacing.h"
#include "figure/SnapMarker.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/ScrollBar.h"
#include "search/GraveSearch.h"
#include "window/Form1Layout.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>

FigureState figureState;
TForm1* Form1 = nullptr;

namespace {

void createImage(Form& form, const ControlLayout& layout) {
    Image& image = form.create<Image>();
    image.setParent(&form);
    image.setName(std::string(layout.name));
    image.setBounds(layout.left, layout.top, layout.width, layout.height);
}

// Labels take the size of their caption in the window's font.
void createLabel(Form& form, const QFont& font, const ControlLayout& layout) {
    Label& label = form.create<Label>();
    label.setParent(&form);
    label.setName(std::string(layout.name));
    label.setCaption(std::string(layout.text));
    const QFontMetrics metrics(font);
    label.setBounds(layout.left, layout.top,
                    metrics.horizontalAdvance(QString::fromUtf8(layout.text)), metrics.height());
}

// A push button that clicks on Enter and Return while it has the focus, as it does on Space;
// Qt's own does that only inside dialogs.
QPushButton* createPushButton(QWidget& parent) {
    auto* button = new QPushButton(&parent);
    button->setAutoDefault(true);
    return button;
}

template <typename Widget> Widget* placed(Widget* widget, const ControlLayout& layout) {
    widget->setObjectName(QString::fromUtf8(layout.name));
    widget->setGeometry(layout.left, layout.top, layout.width, layout.height);
    return widget;
}

} // namespace

TForm1::TForm1() {
    setWindowTitle(QStringLiteral("Form1"));
    QFont sansSerif(QStringLiteral("MS Sans Serif"));
    sansSerif.setStyleHint(QFont::SansSerif); // stands in where that font is missing
    sansSerif.setPixelSize(11);
    setFont(sansSerif);

    for (const ControlLayout& layout : Form1Controls) {
        createControl(layout);
    }
    // The controls the layout made, found by name as the class it gave them.
    Image1 = static_cast<Image*>(form().findComponent("Image1"));
    Label1 = static_cast<Label*>(form().findComponent("Label1"));
    Label2 = static_cast<Label*>(form().findComponent("Label2"));
    Label3 = static_cast<Label*>(form().findComponent("Label3"));
    Label5 = static_cast<Label*>(form().findComponent("Label5"));
    Button3 = client().findChild<QPushButton*>(QStringLiteral("Button3"));
    ScrollBar1 = client().findChild<ScrollBar*>(QStringLiteral("ScrollBar1"));
    Edit1 = client().findChild<QLineEdit*>(QStringLiteral("Edit1"));

    Image1->setAccessibleName("Zeichenfläche");
    ScrollBar1->setRange(1, 999999);
    ScrollBar1->setValue(1);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(500);
    ScrollBar1->setAccessibleName(QStringLiteral("Anzahl der Schritte")); // as Label2 calls it
    Edit1->setAccessibleName(QStringLiteral("Anzeige der Schrittzahl"));
    setTabOrder(Button3, ScrollBar1);
    setTabOrder(ScrollBar1, Edit1);
    Button3->setFocus(); // once the window is activated
    fitScrollRangeToControls();
    placeFrame({115, 160, 1467, 974});

    // Bound only now, so that setting the scroll bar up raised no change.
    for (const ControlLayout& layout : Form1Controls) {
        for (const Handler handler : layout.handlers) {
            bind(handler, layout.name);
        }
    }
    shape1MouseDown = std::bind_front(&TForm1::Shape1MouseDown, this); // for each new marker
    setOnKeyPress(std::bind_front(&TForm1::FormKeyPress, this));

    FormCreate();
}

void TForm1::createControl(const ControlLayout& layout) {
    switch (layout.kind) {
    case ControlClass::Image:
        createImage(form(), layout);
        break;
    case ControlClass::Label:
        createLabel(form(), font(), layout);
        break;
    case ControlClass::Button:
        placed(createPushButton(client()), layout)->setText(QString::fromUtf8(layout.text));
        break;
    case ControlClass::ScrollBar:
        placed(new ScrollBar(Qt::Horizontal, &client()), layout);
        break;
    case ControlClass::Edit:
        placed(new QLineEdit(&client()), layout)->setText(QString::fromUtf8(layout.text));
        break;
    }
}

void TForm1::bind(Handler handler, std::string_view controlName) {
    Control* painted = form().findComponent(controlName);
    const QString name = QString::fromUtf8(controlName);
    switch (handler) {
    case Handler::None:
        break;
    case Handler::Image1MouseDown:
        painted->setOnMouseDown(std::bind_front(&TForm1::Image1MouseDown, this));
        break;
    case Handler::Image1MouseMove:
        painted->setOnMouseMove(std::bind_front(&TForm1::Image1MouseMove, this));
        break;
    case Handler::Button3Click:
        connect(client().findChild<QPushButton*>(name), &QPushButton::clicked, this,
                repaintingAfter([this] { Button3Click(); }));
        break;
    case Handler::ScrollBar1Change:
        connect(client().findChild<QScrollBar*>(name), &QScrollBar::valueChanged, this,
                repaintingAfter([this] { ScrollBar1Change(); }));
        break;
    }
}

void TForm1::FormCreate() {
    Image1->canvas();
    figureState.reset();
}

void TForm1::Image1MouseDown(Control* /*sender*/, MouseButton button, ShiftState /*shift*/,
                             std::int32_t x, std::int32_t y) {
    placePoint(figureState, Image1->canvas(), button, x, y);
}

void TForm1::Image1MouseMove(Control* /*sender*/, ShiftState /*shift*/, std::int32_t x,
                             std::int32_t y) {
    trackSnapMarker(figureState, form(), *Image1, shape1MouseDown, x, y);
}

void TForm1::Shape1MouseDown(Control* /*sender*/, MouseButton button, ShiftState /*shift*/,
                             std::int32_t /*x*/, std::int32_t /*y*/) {
    pressSnapMarker(figureState, Image1->canvas(), *Image1, button);
}

void TForm1::Button3Click() {
    searchGrave(figureState, Image1->canvas());
}

void TForm1::ScrollBar1Change() {
    figureState.setStepCount(ScrollBar1->value());
    Edit1->setText(QString::number(figureState.StepCount() + 1));
}

void TForm1::FormKeyPress(char32_t key) {
    showMessage(QString::fromUcs4(&key, 1));
}
