/*
 * Sets up the real-window fixture. SetUp starts Xvfb, then whatever a derived fixture adds to the
 * session, then an optional window manager and then the program, and finds and focuses the
 * program's window. TearDown asks the window to close, checks how the program ended and scans its
 * standard error for sanitizer reports. Input goes through xdotool and screenshots through xwd,
 * both started by run with the fixture's environment x. The free functions turn a DrawingSurface
 * into the black-on-white image expected on screen and poll screenshots until a region matches it.
 */
#include "RealWindowTest.h"

#include "XWindows.h"
#include "XwdImage.h"
#include "platform/PixelValues.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <chrono>

namespace {

using namespace std::chrono_literals;

QStringList pointAt(QPoint p) {
    return {QString::number(p.x()), QString::number(p.y())};
}

struct WindowManagerCommand {
    QString program;
    QStringList arguments;
};

// Openbox and any other value not listed fall to the default; None never gets here because SetUp
// skips startWindowManager for it.
WindowManagerCommand commandFor(RealWindowTest::WindowManager manager) {
    switch (manager) {
    case RealWindowTest::WindowManager::KWin:
        return {QStringLiteral("kwin_x11"), {}};
    case RealWindowTest::WindowManager::Fluxbox:
        return {QStringLiteral("fluxbox"), {}};
    default:
        return {QStringLiteral("openbox"), {"--config-file", OPENBOX_CONFIG}};
    }
}

} // namespace

void RealWindowTest::SetUp() {
    xvfb = std::make_unique<Xvfb>(screenSize);
    ASSERT_FALSE(xvfb->display().isEmpty()) << "Xvfb did not start";
    display = xvfb->display().toLatin1();
    // x is the environment every later process shares: Xvfb's display plus the sanitizer options.
    // startSession may add to it before the window manager and the program are started with it.
    x = withSanitizerOptions(xvfb->environment());
    startSession(x);
    if (HasFatalFailure()) {
        return;
    }
    if (framing != WindowManager::None) {
        ASSERT_TRUE(scratch.isValid());
        startWindowManager();
        if (HasFatalFailure()) {
            return;
        }
    }
    ASSERT_TRUE(scratch.isValid());
    // The program's standard error goes to the errors file, which TearDown scans for sanitizer
    // reports and whyNoWindow quotes.
    program = std::make_unique<Started>(QStringLiteral(GRABSUCHE_EXECUTABLE), QStringList{}, x,
                                        scratch.filePath(QStringLiteral("errors")));
    ASSERT_TRUE(program->process.waitForStarted(waitMs));

    // Found by its exact title, so nothing was added to "Form1".
    window =
        xdotool({"search", "--sync", "--onlyvisible", "--name", "^Form1$"}).split('\n').value(0);
    ASSERT_FALSE(window.isEmpty()) << whyNoWindow();
    // imageTopLeft lies 72 pixels below the client area's corner, so if the client area starts at
    // (10, 20), drawing-area point (300, 300) lies at (310, 392) on the screen.
    windowGeometry = clientOnScreen(display, window.toULong());
    imageTopLeft = windowGeometry.topLeft() + QPoint(0, 72);
    // Without a window manager the keyboard follows the pointer until a window takes it.
    xdotool({"windowfocus", "--sync", QString::fromLatin1(window)});
}

void RealWindowTest::startWindowManager() {
    const WindowManagerCommand command = commandFor(framing);
    // Its settings, caches and sockets go into the test's own folders.
    QProcessEnvironment managing = x;
    managing.insert(QStringLiteral("HOME"), scratch.path());
    managing.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.filePath(QStringLiteral("config")));
    managing.insert(QStringLiteral("XDG_CACHE_HOME"), scratch.filePath(QStringLiteral("cache")));
    managing.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch.path());   // made 0700
    managing.insert(QStringLiteral("KWIN_COMPOSE"), QStringLiteral("N")); // draws into the frame
    if (framing == WindowManager::Fluxbox) {
        // Without this, fluxbox sets Debian's wallpaper with a tool that is missing, and its
        // message about that pops up over the window.
        ASSERT_TRUE(QDir(scratch.path()).mkpath(QStringLiteral(".fluxbox")));
        QFile overlay(scratch.filePath(QStringLiteral(".fluxbox/overlay")));
        ASSERT_TRUE(overlay.open(QIODevice::WriteOnly));
        overlay.write("background: none\n");
    }
    const QString log = scratch.filePath(QStringLiteral("window-manager-errors"));
    // A window manager may give up when it cannot open the display at its first try, which
    // happens now and then on a loaded machine just after Xvfb has started; it is started
    // again.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    // Each turn checks whether a manager holds the screen and restarts it only if none was started
    // yet or the last one has exited. waitForFinished(50) serves as the pause between checks. The
    // loop ends at the first success or after waitMs.
    while (!windowManagerRunning(display) && std::chrono::steady_clock::now() < giveUp) {
        if (!windowManager || windowManager->process.state() == QProcess::NotRunning) {
            windowManager =
                std::make_unique<Started>(command.program, command.arguments, managing, log);
        }
        windowManager->process.waitForFinished(50);
    }
    QFile errors(log);
    // The log is read only for the failure message; if it cannot be opened, the message just lacks
    // its text.
    errors.open(QIODevice::ReadOnly);
    ASSERT_TRUE(windowManagerRunning(display))
        << command.program.toStdString()
        << " did not take over the screen: " << errors.readAll().toStdString();
}

std::string RealWindowTest::whyNoWindow() {
    std::string why = "no window Form1 shown; the program is ";
    why += programRunning() ? "running" : "not running";
    if (framing != WindowManager::None) {
        why += ", the window manager ";
        why += windowManager && windowManager->process.state() == QProcess::Running ? "running"
                                                                                    : "not running";
    }
    why += ", " + std::to_string(shownTopLevelWindows(display).size()) + " windows shown";
    for (const char* name : {"errors", "window-manager-errors"}) {
        QFile file(scratch.filePath(QString::fromLatin1(name)));
        if (file.open(QIODevice::ReadOnly)) {
            // Only the last 2000 bytes of each log are quoted, to keep the message short.
            why += "\n" + std::string(name) + ": " + file.readAll().right(2000).toStdString();
        }
    }
    return why;
}

void RealWindowTest::TearDown() {
    // Without a program, SetUp stopped before starting it; the members' destructors then stop
    // whatever did start.
    if (!program) {
        return;
    }
    EXPECT_TRUE(programRunning()) << "the program ended before its window was closed";
    if (programRunning() && !window.isEmpty()) {
        EXPECT_TRUE(askToClose(display, window.toULong()));
        EXPECT_TRUE(program->process.waitForFinished(waitMs))
            << "the program did not end when its window was asked to close";
        EXPECT_EQ(program->process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program->process.exitCode(), 0);
    }
    // The program and the window manager are stopped before the error file is read, so that the
    // file holds all the program wrote. Xvfb goes last, since both are its clients.
    program.reset();
    windowManager.reset();
    QFile errorFile(scratch.filePath(QStringLiteral("errors")));
    ASSERT_TRUE(errorFile.open(QIODevice::ReadOnly));
    const QByteArray errors = errorFile.readAll();
    EXPECT_FALSE(errors.contains("Sanitizer") || errors.contains("runtime error"))
        << errors.toStdString();
    xvfb.reset();
}

QByteArray RealWindowTest::xdotool(const QStringList& commands) {
    return run(x, QStringLiteral("xdotool"), commands);
}

void RealWindowTest::moveOnImage(QPoint at) {
    xdotool(QStringList{"mousemove", "--sync"} + pointAt(onScreen(at)));
}

void RealWindowTest::clickOnImage(QPoint at, int button) {
    xdotool(QStringList{"mousemove", "--sync"} + pointAt(onScreen(at)) +
            QStringList{"click", QString::number(button)});
}

QImage RealWindowTest::drawingAreaShowing(const QImage& expected, QRect region) {
    // The area is the full ImageWidth x ImageHeight drawing area at imageTopLeft, and region is
    // given in drawing-area pixels. Polling stops early once the program has ended.
    return screenUntilShowing([this] { return screenshot(); },
                              QRect(imageTopLeft, QSize(ImageWidth, ImageHeight)), expected, region,
                              [this] { return programRunning(); });
}

bool RealWindowTest::programRunning() const {
    return program && program->process.state() == QProcess::Running;
}

bool RealWindowTest::programAnswers() const {
    return answersPing(display, window.toULong(), 20000);
}

int RealWindowTest::otherWindowsShown() const {
    int others = 0;
    // Each shown top-level window whose id differs from the program's adds one.
    for (const unsigned long shown : shownTopLevelWindows(display)) {
        others += shown != window.toULong() ? 1 : 0;
    }
    return others;
}

QImage RealWindowTest::screenshot() {
    return readXwd(run(x, QStringLiteral("xwd"), {"-root", "-silent"}));
}

QProcessEnvironment withSanitizerOptions(QProcessEnvironment environment) {
    // abort_on_error and halt_on_error make the first report end the program. TearDown then sees
    // it both as an abnormal exit and in the errors file.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       QStringLiteral("detect_leaks=1:abort_on_error=1"));
    environment.insert(QStringLiteral("UBSAN_OPTIONS"),
                       QStringLiteral("print_stacktrace=1:halt_on_error=1"));
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
                       QStringLiteral("suppressions=" LSAN_SUPPRESSIONS));
    return environment;
}

QImage shownAs(const DrawingSurface& surface) {
    QImage image(surface.width(), surface.height(), QImage::Format_RGB32);
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            // Only pixels equal to BlackPixel become black; every other value is drawn as white.
            image.setPixel(x, y,
                           surface.pixel(x, y) == BlackPixel ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    return image;
}

int pixelsDiffering(const QImage& a, const QImage& b, QRect region) {
    if (a.size() != b.size()) {
        // Images of different sizes count every pixel of region as differing; for example, a 159 x
        // 817 region gives 129903.
        return region.width() * region.height();
    }
    int differing = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

QImage screenUntilShowing(const std::function<QImage()>& screenshot, QRect area,
                          const QImage& expected, QRect region,
                          const std::function<bool()>& programRunning) {
    QImage shown;
    // A failed screenshot ends the wait at once with a null image. Otherwise the loop stops at a
    // match, when the program has ended, or after 20 s, sleeping 200 ms between tries and
    // returning the last crop in each case.
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    do {
        const QImage screen = screenshot();
        if (screen.isNull()) {
            ADD_FAILURE() << "cannot read the screenshot";
            return {};
        }
        shown = screen.copy(area);
        // An ended program never repaints, so waiting longer would only delay the failure the
        // caller reports from the returned image.
        if (pixelsDiffering(shown, expected, region) == 0 || !programRunning()) {
            break;
        }
        QThread::msleep(200);
    } while (std::chrono::steady_clock::now() < giveUp);
    return shown;
}
