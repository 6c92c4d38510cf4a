/*
 * Checks what keys do in the window. A fixture draws a triangle and sets a start point far from
 * it; searched() reports that a search ran when the pen is no longer on that start point. Tests
 * cover Return, Enter and Space on Button3, characters sent to the unfocused window, which appear
 * in a message box titled with the application name, and keys that a focused control leaves alone,
 * which must neither reach a handler nor scroll the window.
 */
#include "WindowTest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Three vertices and a start point far from them, so that a search leaves the pen elsewhere.
class Keyboard : public WindowTest {
protected:
    Keyboard() {
        click(Qt::LeftButton, onImage(100, 100));
        click(Qt::LeftButton, onImage(300, 100));
        click(Qt::LeftButton, onImage(200, 300));
        // The right click leaves the pen on the start point at (1200, 700), and searched() relies
        // on that.
        click(Qt::RightButton, onImage(1200, 700));
    }

    bool searched() const {
        const DrawingSurface& canvas = *form.Image1->surface();
        return canvas.penX() != 1200 || canvas.penY() != 700;
    }
};

TEST_F(Keyboard, EnterReturnAndSpaceOnButton3RunASearchAndShowIt) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // Each round first resets the start point, which puts the pen back on it, so the previous
        // key's search does not carry over.
        click(Qt::RightButton, onImage(1200, 700));
        ASSERT_FALSE(searched());
        button3.setFocus();
        QTest::keyClick(handle(), key);
        EXPECT_TRUE(searched()) << key;
    }
    // What the window shows of the drawing area is the surface, walks included.
    EXPECT_EQ(pixelsShownUnlikeTheSurface(), 0);
}

TEST_F(Keyboard, ACharacterSentToTheWindowItselfIsShownInAMessageBox) {
    const struct {
        Qt::Key key;
        QString text;
    } cases[] = {
        {Qt::Key_A, QStringLiteral("a")},
        {Qt::Key_ssharp, QStringLiteral("ß")},
        {Qt::Key_Less, QStringLiteral("<")},
    };
    for (const auto& c : cases) {
        button3.clearFocus();
        // With nothing focused, the key event is handled by the window itself.
        ASSERT_EQ(QApplication::focusWidget(), nullptr);
        MessageBoxWatch boxes;
        // The text is given explicitly, so ß and < arrive as those characters whatever the
        // keyboard layout.
        QTest::sendKeyEvent(QTest::Click, handle(), c.key, c.text, Qt::NoModifier);
        EXPECT_EQ(boxes.texts, std::vector<QString>{c.text});
        EXPECT_EQ(boxes.titles, std::vector<QString>{QStringLiteral("qt_window_tests")});
    }
}

TEST_F(Keyboard, KeysTheFocusedControlLeavesReachNoHandlerAndDoNotScroll) {
    // The window is shrunk so that the vertical scroll bar gets a range. Setting it to 30 lets a
    // scrolling key show up as a changed value.
    window.resize(700, 500);
    QApplication::processEvents();
    window.verticalScrollBar()->setValue(30);
    MessageBoxWatch boxes;

    edit1.setFocus();
    QTest::keyClicks(&edit1, "x!"); // typed into the box
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Up, Qt::Key_Down,
                              Qt::Key_PageDown, Qt::Key_Escape}) {
        QTest::keyClick(handle(), key);
    }
    // Edit1 started as "1"; only the typed characters were added, and the navigation keys changed
    // nothing in it.
    EXPECT_EQ(edit1.text(), QStringLiteral("1x!"));

    button3.setFocus();
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Z, Qt::Key_PageDown, Qt::Key_Escape}) {
        QTest::keyClick(handle(), key);
    }
    QApplication::processEvents();
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_FALSE(searched());
    EXPECT_EQ(window.verticalScrollBar()->value(), 30);
    EXPECT_EQ(window.horizontalScrollBar()->value(), 0);
}

} // namespace
