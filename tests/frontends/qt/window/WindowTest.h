#pragma once

#include "frontends/qt/FormWindow.h"
#include "frontends/qt/QtFrontEnd.h"
#include "frontends/qt/SurfaceWidget.h"
#include "platform/Image.h"
#include "window/Main.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The program's window, shown by the Qt front end as the program shows it, and active. Input
// goes in through its QWindow, so that it passes Qt's own routing.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWindow* handle() { return window.windowHandle(); }

    // The widget showing a windowed control.
    template <typename Widget> Widget& widget(const char* name) {
        return *window.surface().findChild<Widget*>(QString::fromLatin1(name));
    }

    // Where a drawing-area pixel lies in the window, not scrolled.
    QPoint onImage(int x, int y) const { return {x + form.Image1->Left(), y + form.Image1->Top()}; }

    void click(Qt::MouseButton button, QPoint at) { QTest::mouseClick(handle(), button, {}, at); }

    // The centre of a widget, in the window.
    QPoint centreOf(const QWidget& widget) const {
        return widget.mapTo(&window, widget.rect().center());
    }

    // What the window shows in an area of its client area, once it has repainted.
    QImage shown(QRect area) {
        QApplication::processEvents();
        return window.screen()
            ->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_Grayscale8);
    }

    // How many pixels of the drawing area the window shows unlike the drawing surface.
    int pixelsShownUnlikeTheSurface() {
        const DrawingSurface& canvas = *form.Image1->surface();
        const QImage area =
            shown({form.Image1->Left(), form.Image1->Top(), canvas.width(), canvas.height()});
        int differing = 0;
        for (int y = 0; y < canvas.height(); ++y) {
            const uchar* row = area.constScanLine(y);
            for (int x = 0; x < canvas.width(); ++x) {
                differing += row[x] != canvas.pixel(x, y) ? 1 : 0;
            }
        }
        return differing;
    }

    QtFrontEnd frontEnd;
    TForm1 form{frontEnd};
    FormWindow window{form};
    QPushButton& button3 = widget<QPushButton>("Button3");
    QScrollBar& scrollBar1 = widget<QScrollBar>("ScrollBar1");
    QLineEdit& edit1 = widget<QLineEdit>("Edit1");
};

// Closes every message box that opens while it exists and keeps their captions and texts.
class MessageBoxWatch {
public:
    MessageBoxWatch() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                titles.push_back(box->windowTitle());
                texts.push_back(box->text());
                box->done(0);
            }
        });
        timer.start(0);
    }

    std::vector<QString> titles;
    std::vector<QString> texts;

private:
    QTimer timer;
};
