#pragma once

#include "Processes.h"
#include "Xvfb.h"
#include "platform/DrawingSurface.h"

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// The program on an X server of its own: Xvfb with a 1920 x 1200 screen and no window
// manager unless a derived fixture asks for another screen or for a window manager, the
// program's window found by its title and given the keyboard focus. Input goes in through
// xdotool, screenshots come from xwd. Any sanitizer report ends the program and stands in its
// standard error. When the test is done the window is asked to close, and the
// program must then end by itself, cleanly and without any sanitizer report.
class RealWindowTest : public ::testing::Test {
public:
    // Openbox answers the request for the frame before mapping; KWin (with its Breeze
    // decoration, without compositing) does not offer it; fluxbox offers it but never answers.
    enum class WindowManager { None, Openbox, KWin, Fluxbox };

protected:
    static constexpr int ImageWidth = 1409;
    static constexpr int ImageHeight = 817;

    explicit RealWindowTest(QSize screen = {1920, 1200},
                            WindowManager manager = WindowManager::None)
        : screenSize(screen), framing(manager) {}

    void SetUp() override;
    void TearDown() override;
    // Starts what else the session holds before the window manager and the program start,
    // adding what they need to know of it to the environment.
    virtual void startSession(QProcessEnvironment& /*environment*/) {}

    // Runs xdotool with these commands to its end; its standard output.
    QByteArray xdotool(const QStringList& commands);
    // Where a drawing-area pixel lies on the screen.
    QPoint onScreen(QPoint onImage) const { return imageTopLeft + onImage; }
    void moveOnImage(QPoint at);
    void clickOnImage(QPoint at, int button);

    // Screenshots of the drawing area until one shows expected within region, for at most
    // 20 s; the last one taken.
    QImage drawingAreaShowing(const QImage& expected, QRect region);
    QImage drawingAreaShowing(const QImage& expected) {
        return drawingAreaShowing(expected, expected.rect());
    }

    bool programRunning() const;
    // What the session shows when the program's window did not come: for the failure message.
    std::string whyNoWindow();
    // Whether the program answers a ping to its window within 20 s: it has taken in all
    // input sent so far and is not stuck.
    bool programAnswers() const;
    // The shown windows besides the program's own, such as a message box.
    int otherWindowsShown() const;
    // The whole screen as xwd shows it; null when it cannot be read.
    QImage screenshot();

    // The window's client area on the screen.
    QRect windowGeometry;
    // Where the drawing area's top-left pixel lies on the screen: 72 pixels down the client
    // area until the client area is scrolled.
    QPoint imageTopLeft;
    const QSize screenSize;
    QByteArray display;
    QByteArray window;

private:
    void startWindowManager();

    const WindowManager framing;
    QProcessEnvironment x;
    std::unique_ptr<Xvfb> xvfb;
    std::unique_ptr<Started> windowManager;
    std::unique_ptr<Started> program;
    QTemporaryDir scratch;
};

// The environment with the sanitizers set to end the program at their first report, which
// then stands in its standard error. Leaks inside system libraries that the program cannot
// mend are listed in the suppressions.
QProcessEnvironment withSanitizerOptions(QProcessEnvironment environment);
// The surface as a screenshot shows it: black lines on white.
QImage shownAs(const DrawingSurface& surface);
// How many pixels of region differ between two images.
int pixelsDiffering(const QImage& a, const QImage& b, QRect region);
// Screenshots of the drawing area, at area on the screen, until one shows expected within
// region (in the area's pixels) or the program has ended, for at most 20 s: the window repaints
// once it has handled the input. The last one; a null image, and a failure, when no screenshot
// could be read.
QImage screenUntilShowing(const std::function<QImage()>& screenshot, QRect area,
                          const QImage& expected, QRect region,
                          const std::function<bool()>& programRunning);
