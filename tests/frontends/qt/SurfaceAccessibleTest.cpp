/*
 * Checks the accessibility tree that Qt builds for the form window's surface: which children it
 * lists and in what order, their roles, names and screen rectangles, hit testing by screen point,
 * children that join and leave as controls are placed and destroyed, and the text, action and
 * value interfaces that screen readers query. Before each test body runs, the fixture names and
 * captions the small window's form, image, label and button, then shows the window. All rectangles
 * are compared in screen coordinates, which onScreen derives by offsetting surface coordinates by
 * the window's top left.
 */
#include "frontends/qt/SurfaceAccessible.h"

#include "frontends/qt/FormWindow.h"
#include "frontends/qt/SmallWindow.h"
#include "frontends/qt/SurfaceWidget.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "support/PlacedControl.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The small window, its image named, its label and button captioned. (Offscreen Qt has no
// accessibility bridge, so the events that announce controls are checked over AT-SPI, in the
// end-to-end tests.)
class SurfaceAccessibility : public ::testing::Test {
protected:
    // All setup happens in the member initializers, which run in declaration order: small first,
    // then the references into it, and window last.
    SurfaceAccessibility() = default;

    // Asked anew on each call, so a test sees the surface as it stands after placing or destroying
    // a control.
    QAccessibleInterface* surface() {
        return QAccessible::queryAccessibleInterface(&window.surface());
    }
    // A rectangle of the surface on the screen: the client area starts at the window's
    // geometry, the surface at the client area's top left.
    QRect onScreen(int left, int top, int width, int height) {
        return {window.geometry().topLeft() + QPoint(left, top), QSize(width, height)};
    }

    // Named and captioned, then shown.
    FormWindow& shownWindow() {
        form.setCaption("Form1");
        image.setAccessibleName("Zeichenfläche");
        label.setCaption("Schritte");
        button.setCaption("Los");
        return small.show();
    }

    SmallWindow small;
    Form& form = small.form;
    Image& image = small.image;
    Label& label = small.label;
    Button& button = small.button;
    // Must stay the last member, because shownWindow uses form, image, label, button and small,
    // and these are only ready once their own initializers have run.
    FormWindow& window = shownWindow();
};

// Screen readers take the first child under the pointer, so the topmost painted control
// comes first.
TEST_F(SurfaceAccessibility, ChildrenAreTheWindowedControlsThenThePaintedOnesTopmostFirst) {
    // If the window sat at the screen origin, surface and screen coordinates would be the same,
    // and a child rectangle given in surface coordinates would pass unnoticed; SmallWindow moves
    // the window to (50, 60).
    ASSERT_NE(window.geometry().topLeft(), QPoint(0, 0)) << "screen and surface places must differ";
    QAccessibleInterface* parent = surface();
    ASSERT_NE(dynamic_cast<SurfaceAccessible*>(parent), nullptr);
    // Three children: the windowed button comes first, then the painted ones topmost first. The
    // label was made after the image, so it lies above it and comes at index 1, with the image at
    // 2.
    ASSERT_EQ(parent->childCount(), 3);
    const struct {
        QAccessible::Role role;
        QString name;
        QRect rect;
    } expected[] = {
        {QAccessible::Button, "Los", onScreen(250, 10, 50, 30)},
        {QAccessible::StaticText, "Schritte", onScreen(310, 0, 60, 15)},
        {QAccessible::Graphic, "Zeichenfläche", onScreen(0, 20, 300, 200)},
    };
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* child = parent->child(i);
        ASSERT_NE(child, nullptr) << i;
        EXPECT_EQ(child->role(), expected[i].role) << i;
        EXPECT_EQ(child->text(QAccessible::Name), expected[i].name) << i;
        EXPECT_EQ(child->rect(), expected[i].rect) << i;
        EXPECT_EQ(child->parent(), parent) << i;
        EXPECT_EQ(parent->indexOfChild(child), i) << i;
        // A second request must return the same pointer, so the surface keeps each child's
        // interface instead of making a new one on every call.
        EXPECT_EQ(parent->child(i), child) << i << ": asked again, the same interface";
    }
    // Indexes past either end yield no child.
    EXPECT_EQ(parent->child(3), nullptr);
    EXPECT_EQ(parent->child(-1), nullptr);
}

TEST_F(SurfaceAccessibility, TheWindowIsAWindowNamedByItsTitleAndHoldsTheSurface) {
    // The window's name comes from the form caption "Form1" that shownWindow set.
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
    EXPECT_EQ(top->role(), QAccessible::Window);
    EXPECT_EQ(top->text(QAccessible::Name), "Form1");
    // The surface is not a direct child of the window: its parent's parent is the window, and the
    // window lists that parent among its children.
    QAccessibleInterface* viewport = surface()->parent();
    ASSERT_NE(viewport, nullptr);
    EXPECT_EQ(viewport->parent(), top);
    EXPECT_GE(top->indexOfChild(viewport), 0);
}

TEST_F(SurfaceAccessibility, AControlWithoutAccessibleNameOrCaptionIsCalledByItsName) {
    // The shape is made after the label and image, so as the topmost painted control it comes
    // right after the one windowed button, at index 1. With no caption or accessible name set, its
    // Name is what is read.
    Shape& marker = form.create<Shape>();
    place(marker, window.form(), "Fang_Shape", 100, 100, 20, 20);
    EXPECT_EQ(surface()->child(1)->text(QAccessible::Name), "Fang_Shape");
    EXPECT_EQ(surface()->child(1)->role(), QAccessible::Graphic);
}

TEST_F(SurfaceAccessibility, ChildAtFindsTheTopmostControlAtAPointOnTheScreen) {
    Shape& marker = form.create<Shape>();
    // The shape covers x 240 to 259 and y 30 to 49, while the button covers x 250 to 299 and y 10
    // to 39, so they overlap in the square from (250, 30) to (259, 39).
    place(marker, window.form(), "Fang_Shape", 240, 30, 20,
          20); // above the image, partly under the button
    QAccessibleInterface* parent = surface();
    const auto nameAt = [&](int x, int y) {
        const QPoint at = onScreen(x, y, 1, 1).topLeft();
        QAccessibleInterface* found = parent->childAt(at.x(), at.y());
        return found != nullptr ? found->text(QAccessible::Name) : QString("-");
    };
    // (245, 45) lies in the shape only; (255, 35) lies in both the shape and the button, and the
    // windowed button wins; (100, 100) lies in the image alone; (320, 5) lies in the label; (390,
    // 290) lies over no control.
    EXPECT_EQ(nameAt(245, 45), "Fang_Shape");
    EXPECT_EQ(nameAt(255, 35), "Los");
    EXPECT_EQ(nameAt(100, 100), "Zeichenfläche");
    EXPECT_EQ(nameAt(320, 5), "Schritte");
    EXPECT_EQ(nameAt(390, 290), "-");
}

TEST_F(SurfaceAccessibility, AControlShownLaterJoinsTheChildrenAndLeavesWithItsInterface) {
    QAccessibleInterface* parent = surface();
    ASSERT_EQ(parent->childCount(), 3);
    Shape& marker = form.create<Shape>();
    place(marker, window.form(), "Fang_Shape", 100, 100, 20, 20);
    ASSERT_EQ(parent->childCount(), 4);
    // As the newest painted control, the shape takes index 1, and the label moves down behind it.
    QAccessibleInterface* shown = parent->child(1);
    EXPECT_EQ(shown->text(QAccessible::Name), "Fang_Shape");
    EXPECT_EQ(shown->rect(), onScreen(100, 100, 20, 20));
    // The id is kept so that, after the shape is destroyed, the test can check that no interface
    // is registered under it any more.
    const QAccessible::Id id = QAccessible::uniqueId(shown);

    form.destroyComponent(&marker);
    EXPECT_EQ(parent->childCount(), 3);
    EXPECT_EQ(parent->child(3), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr) << "its interface went with it";
    // With the shape gone, index 1 holds the label again.
    EXPECT_EQ(parent->child(1)->text(QAccessible::Name), "Schritte");
}

// Screen readers ask text objects for the place of each range they read under the pointer.
TEST_F(SurfaceAccessibility, ALabelsCaptionIsItsTextPlacedCharacterByCharacterAndAGraphicHasNone) {
    QAccessibleTextInterface* caption = surface()->child(1)->textInterface();
    ASSERT_NE(caption, nullptr);
    // "Schritte" has eight characters.
    EXPECT_EQ(caption->characterCount(), 8);
    EXPECT_EQ(caption->text(0, 8), "Schritte");
    const QRect labelOnScreen = onScreen(310, 0, 60, 15);
    int previousRight = labelOnScreen.left();
    for (int offset = 0; offset < 8; ++offset) {
        const QRect character = caption->characterRect(offset);
        EXPECT_FALSE(character.isEmpty()) << offset;
        // The first character starts at the label's left edge, and each later one starts where the
        // one before it ended, so the rectangles tile the caption without gaps.
        EXPECT_EQ(character.left(), previousRight) << offset << ": characters follow each other";
        EXPECT_EQ(character.top(), labelOnScreen.top()) << offset;
        // Hit testing must round-trip: the centre of character n maps back to offset n.
        EXPECT_EQ(caption->offsetAtPoint(character.center()), offset);
        previousRight = character.left() + character.width();
    }
    // Offset 8 is one past the last character, so it has an empty rectangle.
    EXPECT_EQ(caption->characterRect(8), QRect());
    int start = -1;
    int end = -1;
    // The whole caption is one run of attributes, so any offset, here 5, reports the run from 0 to
    // 8.
    caption->attributes(5, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 8);

    // The image is a graphic: it still offers a text interface, but one with no characters.
    QAccessibleTextInterface* picture = surface()->child(2)->textInterface();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->characterCount(), 0);
}

// Screen readers split what they read into runs of attributes; Qt's own line edit answers an
// empty run at every offset, from which all but the last character are read.
TEST_F(SurfaceAccessibility, AnEditBoxsWholeTextIsOneRunOfAttributes) {
    // A plain QLineEdit parented to the surface, placed below the image.
    auto* edit = new QLineEdit(&window.surface());
    edit->setGeometry(10, 250, 120, 21);
    edit->show();
    // Three texts: seven characters, one character, and empty. For the empty text the inner loop
    // never runs, so only the read-back is checked.
    for (const QString& text : {QStringLiteral("1000000"), QStringLiteral("1"), QString()}) {
        edit->setText(text);
        QAccessibleTextInterface* box =
            QAccessible::queryAccessibleInterface(edit)->textInterface();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(0, box->characterCount()), text);
        for (int offset = 0; offset < text.size(); ++offset) {
            int start = -1;
            int end = -1;
            box->attributes(offset, &start, &end);
            // For "1000000", every offset from 0 to 6 must report start 0 and end 7.
            EXPECT_EQ(start, 0) << text.toStdString() << " at " << offset;
            EXPECT_EQ(end, text.size()) << text.toStdString() << " at " << offset;
            // Each character lies inside the box on the screen, where the pointer finds it.
            const QRect character = box->characterRect(offset);
            EXPECT_TRUE(QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(character));
            EXPECT_EQ(box->offsetAtPoint(character.center()), offset);
        }
    }
    // The last text set was empty, so the edit's Value text is empty too.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Value), "");
}

// The windowed controls keep what Qt gives them, and answer screen readers that ask every
// object under the pointer for its text with none.
TEST_F(SurfaceAccessibility, TheButtonPressesByItsActionAndTheScrollBarTakesAValue) {
    int clicks = 0;
    // Pressing through the accessible action must fire the button's OnClick handler exactly once.
    button.setOnClick([&clicks] { ++clicks; });
    QAccessibleInterface* pressable = QAccessible::queryAccessibleInterface(
        window.surface().findChild<QPushButton*>(QStringLiteral("Button")));
    EXPECT_EQ(pressable->role(), QAccessible::Button);
    EXPECT_EQ(pressable->text(QAccessible::Name), "Los");
    ASSERT_NE(pressable->actionInterface(), nullptr);
    pressable->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    ASSERT_NE(pressable->textInterface(), nullptr);
    EXPECT_EQ(pressable->textInterface()->characterCount(), 0);

    // A scroll bar made directly on the surface, with a range wide enough for six-digit values.
    auto* bar = new QScrollBar(Qt::Horizontal, &window.surface());
    bar->setRange(1, 999999);
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(bar);
    EXPECT_EQ(slider->role(), QAccessible::ScrollBar);
    ASSERT_NE(slider->valueInterface(), nullptr);
    EXPECT_EQ(slider->valueInterface()->maximumValue().toInt(), 999999);
    // A value set through the value interface moves the bar itself and shows up in its Value text.
    slider->valueInterface()->setCurrentValue(4711);
    EXPECT_EQ(bar->value(), 4711);
    EXPECT_EQ(slider->text(QAccessible::Value), "4711");
    ASSERT_NE(slider->textInterface(), nullptr);
    EXPECT_EQ(slider->textInterface()->characterCount(), 0);
}

} // namespace
