#include "Processes.h"
#include "Xvfb.h"
#include "XwdImage.h"
#include "platform/DrawingSurface.h"

#include <QProcess>
#include <QThread>
#include <chrono>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A value from `xdotool getwindowgeometry --shell`, such as X=115.
int shellValue(const QByteArray& output, const QByteArray& name) {
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith(name + '=')) {
            return line.mid(name.size() + 1).toInt();
        }
    }
    return -1;
}

TEST(EndToEnd, ThreeLeftClicksOnTheDrawingAreaShowTwoLinesOnTheScreen) {
    const Xvfb xvfb;
    ASSERT_FALSE(xvfb.display().isEmpty()) << "Xvfb did not start";
    const QProcessEnvironment x = xvfb.environment();
    Started program(QStringLiteral(GRABSUCHE_EXECUTABLE), {}, x);
    ASSERT_TRUE(program.process.waitForStarted(waitMs));

    // Found by its exact title, so nothing was added to "Form1".
    const QByteArray windows =
        run(x, "xdotool", {"search", "--sync", "--onlyvisible", "--name", "^Form1$"});
    const QByteArray window = windows.split('\n').value(0);
    ASSERT_FALSE(window.isEmpty());
    const QByteArray geometry =
        run(x, "xdotool", {"getwindowgeometry", "--shell", QString::fromLatin1(window)});
    const int left = shellValue(geometry, "X");
    const int top = shellValue(geometry, "Y");
    EXPECT_EQ(left, 115);
    EXPECT_EQ(top, 160);
    EXPECT_EQ(shellValue(geometry, "WIDTH"), 1467); // Xvfb draws no frame
    EXPECT_EQ(shellValue(geometry, "HEIGHT"), 974);

    // The drawing area starts 72 pixels down the client area.
    const QPoint image(left, top + 72);
    const QPoint vertices[] = {{200, 150}, {900, 500}, {300, 700}};
    DrawingSurface expected(1409, 817);
    expected.moveTo(vertices[0].x(), vertices[0].y());
    for (const QPoint& v : vertices) {
        const QPoint at = image + v;
        run(x, "xdotool",
            {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click",
             "1"});
        expected.lineTo(v.x(), v.y());
    }
    const QPoint away = image + QPoint(1300, 100); // far from every vertex
    run(x, "xdotool",
        {"mousemove", "--sync", QString::number(away.x()), QString::number(away.y())});

    // The window repaints once it has handled the clicks; look until it has, for a while.
    int differing = -1;
    QImage area;
    const auto giveUp = std::chrono::steady_clock::now() + 15s;
    while (differing != 0 && std::chrono::steady_clock::now() < giveUp) {
        const QImage screen = readXwd(run(x, "xwd", {"-root", "-silent"}));
        ASSERT_FALSE(screen.isNull()) << "cannot read the screenshot";
        area = screen.copy(image.x(), image.y(), 1409, 817);
        differing = 0;
        for (int y = 0; y < 817; ++y) {
            for (int xx = 0; xx < 1409; ++xx) {
                const QRgb wanted = expected.pixel(xx, y) == DrawingSurface::Black
                                        ? qRgb(0, 0, 0)
                                        : qRgb(255, 255, 255);
                differing += area.pixel(xx, y) != wanted ? 1 : 0;
            }
        }
        if (differing != 0) {
            QThread::msleep(200);
        }
    }
    EXPECT_EQ(differing, 0) << "pixels of the drawing area unlike the two lines on white";
    EXPECT_EQ(area.pixel(550, 325), qRgb(0, 0, 0));       // half-way along the first line
    EXPECT_EQ(area.pixel(600, 600), qRgb(0, 0, 0));       // half-way along the second
    EXPECT_EQ(area.pixel(300, 700), qRgb(255, 255, 255)); // the last vertex stays white
    EXPECT_EQ(area.pixel(301, 700), qRgb(0, 0, 0));       // the pixel before it is drawn
    EXPECT_EQ(program.process.state(), QProcess::Running);
}

} // namespace
