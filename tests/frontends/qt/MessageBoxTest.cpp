/*
 * Checks that showMessage() opens a modal box with the application title, the text shown as plain
 * text, no icon and a single Ok button that serves as both default and escape button, centred on
 * the screen's available area and closed by Return, Enter or Escape.
 */
#include "frontends/qt/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// What the timer reads off the open box, for the test to check after showMessage() returns.
struct SeenBox {
    QString title;
    QString text;
    bool plainText = false;
    QMessageBox::Icon icon = QMessageBox::Information;
    bool oneOkButtonForEnterAndEscape = false;
    QPoint centreOffset; // from the screen's centre
    bool closedByKey = false;
};

// Looks at the box showMessage() opens, then presses closeKey on it; should that leave
// the box open, closes it another way so that the test goes on.
SeenBox showAndClose(const QString& text, Qt::Key closeKey) {
    SeenBox seen;
    // Queued before showMessage() is called, so it fires from the box's own event loop while the
    // box is the active modal widget; seen is captured by reference and filled in before
    // showAndClose returns it.
    QTimer::singleShot(0, [&seen, closeKey] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.plainText = box->textFormat() == Qt::PlainText;
        seen.icon = box->icon();
        const QList<QAbstractButton*> buttons = box->buttons();
        seen.oneOkButtonForEnterAndEscape =
            buttons.size() == 1 && box->standardButton(buttons[0]) == QMessageBox::Ok &&
            box->defaultButton() == buttons[0] && box->escapeButton() == buttons[0];
        seen.centreOffset =
            box->frameGeometry().center() - box->screen()->availableGeometry().center();
        QTest::keyClick(box, closeKey);
        seen.closedByKey = !box->isVisible();
        // Closing the box by hand lets showMessage() return, so a key that failed to close it
        // fails only this check instead of stopping the test.
        if (!seen.closedByKey) {
            box->done(0);
        }
    });
    showMessage(text);
    return seen;
}

TEST(MessageBox, ShowsTheTextPlainUnderTheApplicationTitleAndClosesOnEnterOrEscape) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        const SeenBox seen = showAndClose(QStringLiteral("<b>"), key);
        EXPECT_EQ(seen.title, QStringLiteral("frontend_qt_tests"));
        EXPECT_EQ(seen.text, QStringLiteral("<b>"));
        EXPECT_TRUE(seen.plainText);
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        EXPECT_TRUE(seen.oneOkButtonForEnterAndEscape);
        // Allows two pixels for rounding when the frame and the available area centre on different
        // halves of a pixel.
        EXPECT_LE(seen.centreOffset.manhattanLength(), 2);
        EXPECT_TRUE(seen.closedByKey) << key;
    }
}

} // namespace
