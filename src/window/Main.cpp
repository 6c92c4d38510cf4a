#include "window/Main.h"

#include "figure/PointPlacing.h"
#include "figure/SnapMarker.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/qt/LabelSize.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/PushButton.h"
#include "platform/qt/ScrollBar.h"
#include "search/GraveSearch.h"

#include <QLineEdit>
#include <functional>

FigureState figureState;
TForm1* Form1 = nullptr;

namespace {

const char* const instructions =
    "Clicken Sie mit der linken Maustaste in das weiße Feld an die Stellen, wo die Pyramiden "
    "sind und anschließend mit der rechten Maustaste clicken um den Startpunkt der Suche "
    "festzulegen.";

Image* createImage(Form& form, const char* name, int left, int top, int width, int height) {
    Image& image = form.create<Image>();
    image.setParent(&form);
    image.setName(name);
    image.setBounds(left, top, width, height);
    return &image;
}

// Labels take the size of their caption.
Label* createLabel(Form& form, const QFont& font, const char* name, int left, int top,
                   const char* caption) {
    Label& label = form.create<Label>();
    label.setParent(&form);
    label.setName(name);
    label.setCaption(caption);
    label.setBounds(left, top, 0, 0);
    sizeLabelToText(label, font);
    return &label;
}

template <typename Widget> Widget* placed(Widget* widget, const char* name, QRect geometry) {
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

TForm1::TForm1() {
    setWindowTitle(QStringLiteral("Form1"));
    QFont sansSerif(QStringLiteral("MS Sans Serif"));
    sansSerif.setStyleHint(QFont::SansSerif); // stands in where that font is missing
    sansSerif.setPixelSize(11);
    setFont(sansSerif);

    Image1 = createImage(form(), "Image1", 0, 72, 1409, 817);
    Image1->setAccessibleName("Zeichenfläche");
    Label1 = createLabel(form(), font(), "Label1", 24, 24, "1");
    Label2 = createLabel(form(), font(), "Label2", 16, 8, "Anzahl der Schritte");
    Label3 = createLabel(form(), font(), "Label3", 488, 24, "1000000");
    Label5 = createLabel(form(), font(), "Label5", 8, 896, instructions);

    Button3 = placed(new PushButton(&client()), "Button3", {544, 8, 217, 25});
    Button3->setText(QStringLiteral("Grab suchen"));
    ScrollBar1 = placed(new ScrollBar(Qt::Horizontal, &client()), "ScrollBar1", {48, 24, 433, 16});
    ScrollBar1->setRange(1, 999999);
    ScrollBar1->setValue(1);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(500);
    ScrollBar1->setAccessibleName(QStringLiteral("Anzahl der Schritte")); // as Label2 calls it
    Edit1 = placed(new QLineEdit(&client()), "Edit1", {184, 48, 121, 21});
    Edit1->setText(QStringLiteral("1"));
    Edit1->setAccessibleName(QStringLiteral("Anzahl der Schritte (Anzeige)"));
    setTabOrder(Button3, ScrollBar1);
    setTabOrder(ScrollBar1, Edit1);
    Button3->setFocus(); // once the window is activated
    fitScrollRangeToControls();
    placeFrame({115, 160, 1467, 974});

    // Bound only now, so that setting the scroll bar up raised no change.
    Image1->setOnMouseDown(std::bind_front(&TForm1::Image1MouseDown, this));
    Image1->setOnMouseMove(std::bind_front(&TForm1::Image1MouseMove, this));
    shape1MouseDown = std::bind_front(&TForm1::Shape1MouseDown, this); // for each new marker
    connect(Button3, &QPushButton::clicked, this, repaintingAfter([this] { Button3Click(); }));
    connect(ScrollBar1, &QScrollBar::valueChanged, this,
            repaintingAfter([this] { ScrollBar1Change(); }));
    setOnKeyPress(std::bind_front(&TForm1::FormKeyPress, this));

    FormCreate();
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
