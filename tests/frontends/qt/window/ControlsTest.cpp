/*
 * Checks the window as it is first built: its title, place, size and font, the Qt widgets standing
 * in for Button3, ScrollBar1 and Edit1, the painted controls from the form model, the blank
 * drawing surface, the tab order, which clicks take the focus, and how presses map to the drawing
 * area once the window scrolls. Every test uses the WindowTest fixture's window, form, figureState
 * and the three widget references, and drives input through handle(), click(), centreOf() and
 * onImage().
 */
#include "WindowTest.h"
#include "frontends/qt/NativeWidgets.h"
#include "frontends/qt/SurfaceWidget.h"
#include "platform/Label.h"
#include "platform/PixelValues.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Controls = WindowTest;

// The frame is larger than the surface's 1409 by 909 minimum, so both scroll bars of the window
// have a maximum of 0 and nothing scrolls at the designed size.
TEST_F(Controls, TheWindowIsForm1AtItsDesignedPlaceWithAllControlsInView) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(handle()->title(), QStringLiteral("Form1"));
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(115, 160));
    EXPECT_EQ(window.frameGeometry().size(), QSize(1467, 974)); // offscreen knows its frame early
    EXPECT_EQ(window.surface().minimumSize(), QSize(1409, 909));
    EXPECT_EQ(window.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(window.verticalScrollBar()->maximum(), 0);
    const QFontInfo font(window.font());
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_FALSE(font.fixedPitch());
}

TEST_F(Controls, WindowedControlsStandAsLaidOut) {
    const struct {
        const char* name;
        const char* qtClass;
        QRect geometry;
        QString text;
    } cases[] = {
        {"Button3", "QPushButton", {544, 8, 217, 25}, "Grab suchen"},
        {"ScrollBar1", "QScrollBar", {48, 24, 433, 16}, ""},
        {"Edit1", "QLineEdit", {184, 48, 121, 21}, "1"},
    };
    // The surface's children() come in the order the widgets were parented to it, so this list
    // shows the order in which the native controls were created.
    std::vector<std::string> creationOrder;
    for (const QObject* child : window.surface().children()) {
        creationOrder.push_back(child->objectName().toStdString());
    }
    EXPECT_EQ(creationOrder, (std::vector<std::string>{"Button3", "ScrollBar1", "Edit1"}));
    // Each widget is looked up by object name, and its geometry is taken relative to the surface.
    // QScrollBar has no "text" property, so property() returns an invalid QVariant whose
    // toString() is empty, which is why ScrollBar1's text is "".
    for (const auto& c : cases) {
        const auto* widget = window.surface().findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_TRUE(widget->inherits(c.qtClass)) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
        EXPECT_EQ(widget->property("text").toString(), c.text) << c.name;
    }
    EXPECT_FALSE(edit1.isReadOnly());
    const QScrollBar& bar = scrollBar1;
    EXPECT_EQ(bar.orientation(), Qt::Horizontal);
    // Positions run from 1 to 999999, with arrows stepping by 1 and the track paging by 500.
    EXPECT_EQ(bar.minimum(), 1);
    EXPECT_EQ(bar.maximum(), 999999);
    EXPECT_EQ(bar.value(), 1);
    EXPECT_EQ(bar.singleStep(), 1);
    EXPECT_EQ(bar.pageStep(), 500);
}

TEST_F(Controls, PaintedControlsStandAsLaidOutAndLabelsHoldTheirText) {
    const struct {
        const char* name;
        int left, top;
        const char* caption;
    } labels[] = {
        {"Label1", 24, 24, "1"},
        {"Label2", 16, 8, "Anzahl der Schritte"},
        {"Label3", 488, 24, "1000000"},
        {"Label5", 8, 896,
         "Clicken Sie mit der linken Maustaste in das weiße Feld an die Stellen, wo die "
         "Pyramiden sind und anschließend mit der rechten Maustaste clicken um den Startpunkt "
         "der Suche festzulegen."},
    };
    std::vector<std::string> creationOrder;
    for (const Control* control : form.paintedControls()) {
        creationOrder.push_back(control->Name());
    }
    EXPECT_EQ(creationOrder,
              (std::vector<std::string>{"Image1", "Label1", "Label2", "Label3", "Label5"}));
    const Control* image = form.findComponent("Image1");
    ASSERT_NE(dynamic_cast<const Image*>(image), nullptr);
    EXPECT_EQ(image->boundsRect(), (PixelRect{0, 72, 1409, 889}));

    const QFontMetrics metrics(window.font());
    // The drawing area counted here is the 817-row surface from row 72, so it ends at row 888,
    // above Label5 at 896.
    std::vector<QRect> taken = {button3.geometry(), scrollBar1.geometry(), edit1.geometry(),
                                QRect(0, 72, 1409, 817)};
    // Each label must miss every control checked before it and is then added to taken, so labels
    // are also checked against each other.
    for (const auto& l : labels) {
        const auto* label = dynamic_cast<const Label*>(form.findComponent(l.name));
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->Caption(), l.caption);
        EXPECT_EQ(label->Left(), l.left) << l.name;
        EXPECT_EQ(label->Top(), l.top) << l.name;
        // The caption is decoded with fromUtf8 because it holds ä, ß and similar characters. A
        // width at least the caption's advance in the window font means the text is not cut off.
        EXPECT_GE(label->Width(), metrics.horizontalAdvance(QString::fromUtf8(l.caption)));
        EXPECT_GE(label->Height(), metrics.height());
        const QRect bounds(label->Left(), label->Top(), label->Width(), label->Height());
        for (const QRect& other : taken) {
            EXPECT_FALSE(bounds.intersects(other)) << l.name << " runs into another control";
        }
        taken.push_back(bounds);
    }
}

// Only the window's creation has run here, so a white 1409 by 817 surface, a pen at the origin and
// zero counts are what it left behind.
TEST_F(Controls, CreatingTheWindowGaveTheDrawingAreaAWhiteSurfaceAndResetTheFigure) {
    const DrawingSurface* surface = form.Image1->surface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->width(), 1409);
    EXPECT_EQ(surface->height(), 817);
    EXPECT_TRUE(
        std::ranges::all_of(surface->pixels(), [](std::uint8_t p) { return p == WhitePixel; }));
    EXPECT_EQ(surface->penX(), 0);
    EXPECT_EQ(surface->penY(), 0);
    EXPECT_EQ(figureState.PointCount(), 0);
    EXPECT_EQ(figureState.LineCount(), 0);
    EXPECT_EQ(figureState.StepCount(), 0);
}

// Button3 starts with the focus. Four Tabs wrap from Edit1 back to Button3 and on to ScrollBar1,
// then two Shift+Backtabs go back through Button3 to Edit1.
TEST_F(Controls, TabGoesRoundButton3ScrollBar1Edit1FromButton3) {
    EXPECT_EQ(QApplication::focusWidget(), &button3);
    const std::vector<QWidget*> forward = {&scrollBar1, &edit1, &button3, &scrollBar1};
    for (QWidget* expected : forward) {
        QTest::keyClick(handle(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
    const std::vector<QWidget*> backward = {&button3, &edit1};
    for (QWidget* expected : backward) {
        QTest::keyClick(handle(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
}

TEST_F(Controls, ClickingTheScrollBarTakesTheFocusClickingPaintedControlsDoesNot) {
    click(Qt::LeftButton, centreOf(scrollBar1));
    EXPECT_EQ(QApplication::focusWidget(), &scrollBar1);
    // A left press on the image, a right press on the image, a press on a label and a press on the
    // bare window each reach a different handler, and none of them may move the focus.
    const std::pair<Qt::MouseButton, QPoint> presses[] = {
        {Qt::LeftButton, onImage(700, 400)}, // the drawing area
        {Qt::RightButton, onImage(10, 10)},  //
        {Qt::LeftButton, {20, 900}},         // Label5
        {Qt::LeftButton, {1430, 40}},        // the bare window
    };
    for (const auto& [button, at] : presses) {
        click(button, at);
    }
    EXPECT_EQ(QApplication::focusWidget(), &scrollBar1);
}

// At 600 by 400 the surface no longer fits, so the window's scroll bars get a range. Scrolled by
// (300, 200), the press at client (100, 50) lands on surface (400, 250). Taking off Image1's top
// of 72 gives the vertex (400, 178).
TEST_F(Controls, MadeSmallerTheClientAreaScrollsAndPressesStillHitTheDrawingArea) {
    window.resize(600, 400);
    QApplication::processEvents();
    ASSERT_GT(window.horizontalScrollBar()->maximum(), 0);
    ASSERT_GT(window.verticalScrollBar()->maximum(), 0);
    window.horizontalScrollBar()->setValue(300);
    window.verticalScrollBar()->setValue(200);
    click(Qt::LeftButton, {100, 50});
    ASSERT_EQ(figureState.PointCount(), 1);
    EXPECT_EQ(figureState.Points()[0], (TPointRec{400, 250 - 72}));
}

} // namespace
