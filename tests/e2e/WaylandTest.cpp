#include "Processes.h"
#include "RealWindowTest.h"
#include "Xvfb.h"
#include "XwdImage.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace {

using namespace std::chrono_literals;

constexpr QSize imageSize(1409, 817);

bool white(QRgb pixel) {
    return pixel == qRgb(255, 255, 255);
}

bool dark(QRgb pixel) {
    return qGray(pixel) < 128;
}

// The top-left pixel of a white area exactly the drawing area's size that crosses the
// screen's middle row; none when there is none.
std::optional<QPoint> drawingAreaOn(const QImage& screen) {
    const int row = screen.height() / 2;
    for (int left = 0; left < screen.width();) {
        int end = left;
        while (end < screen.width() && white(screen.pixel(end, row))) {
            ++end;
        }
        if (end - left == imageSize.width()) {
            const int column = left + imageSize.width() / 2;
            int top = row;
            while (top > 0 && white(screen.pixel(column, top - 1))) {
                --top;
            }
            int bottom = row;
            while (bottom + 1 < screen.height() && white(screen.pixel(column, bottom + 1))) {
                ++bottom;
            }
            if (bottom - top + 1 == imageSize.height()) {
                return QPoint(left, top);
            }
        }
        left = std::max(end, left + 1);
    }
    return std::nullopt;
}

enum class Compositor { Weston, KWin };

// The program natively on Wayland: Weston or KWin, with its X11 backend on an Xvfb of the
// test's own so that xdotool can give it input and xwd take screenshots, and the program with
// Qt's Wayland platform and no X display to fall back to. The program logs its Wayland
// requests to its standard error.
class WaylandSession : public ::testing::Test {
protected:
    void start(Compositor compositor, QSize output) {
        ASSERT_FALSE(xvfb.display().isEmpty()) << "Xvfb did not start";
        ASSERT_TRUE(runtime.isValid() && scratch.isValid());
        const QString socket = QStringLiteral("grabsuche-test");
        QProcessEnvironment session = xvfb.environment();
        session.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path()); // made 0700
        const QString width = QString::number(output.width());
        const QString height = QString::number(output.height());
        const QString errors = scratch.filePath(QStringLiteral("compositor-errors"));
        if (compositor == Compositor::Weston) {
            server = std::make_unique<Started>(
                QStringLiteral("weston"),
                QStringList{"--backend=x11-backend.so", "--use-pixman", "--width=" + width,
                            "--height=" + height, "--socket=" + socket, "--idle-time=0",
                            "--no-config"},
                session, errors);
        } else {
            // Debian's kwin_wayland carries a file capability that makes it refuse to start
            // as a child of this test; a copy has none.
            const QString kwin = scratch.filePath(QStringLiteral("kwin_wayland"));
            ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable("kwin_wayland"), kwin));
            session.insert(QStringLiteral("HOME"), scratch.path());
            session.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.filePath("config"));
            session.insert(QStringLiteral("KWIN_COMPOSE"), QStringLiteral("Q")); // no OpenGL
            session.remove(QStringLiteral("WAYLAND_DISPLAY"));
            server = std::make_unique<Started>(kwin,
                                               QStringList{"--x11-display", xvfb.display(),
                                                           "--width", width, "--height", height,
                                                           "--socket", socket},
                                               session, errors);
        }
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (!QFileInfo::exists(runtime.filePath(socket)) &&
               std::chrono::steady_clock::now() < giveUp) {
            QThread::msleep(50);
        }
        ASSERT_TRUE(QFileInfo::exists(runtime.filePath(socket))) << "the compositor did not start";

        QProcessEnvironment wayland = withSanitizerOptions(session);
        wayland.remove(QStringLiteral("DISPLAY"));
        wayland.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
        wayland.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        wayland.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        program = std::make_unique<Started>(QStringLiteral(GRABSUCHE_EXECUTABLE), QStringList{},
                                            wayland, scratch.filePath(QStringLiteral("errors")));
        ASSERT_TRUE(program->process.waitForStarted(waitMs));
    }

    QImage screenshot() {
        return readXwd(run(xvfb.environment(), QStringLiteral("xwd"), {"-root", "-silent"}));
    }

    void clickAt(QPoint p) {
        run(xvfb.environment(), QStringLiteral("xdotool"),
            {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y()), "click", "1"});
    }

    // First to the output's far corner, so that the compositor draws its cursor clear of the
    // window, then below the compositor's window, off it. Each click then enters that window
    // afresh, which gives the compositor the pointer's position anew: moved only within its
    // window, weston has now and then placed the pointer elsewhere than xdotool put it.
    void movePointerAway() {
        run(xvfb.environment(), QStringLiteral("xdotool"),
            {"mousemove", "--sync", "1919", "1199", "mousemove", "--sync", "1919",
             QString::number(screenHeight - 1)});
    }

    QByteArray errors() {
        QFile file(scratch.filePath(QStringLiteral("errors")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool programRunning() const { return program->process.state() == QProcess::Running; }

    // Waits until the program has sent the compositor nothing for 1.5 s, at most 20 s: its
    // window is then drawn and placed as it stays.
    void waitUntilProgramIsQuiet() {
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        qint64 logged = -1;
        while (programRunning() && std::chrono::steady_clock::now() < giveUp) {
            const qint64 now = QFileInfo(scratch.filePath(QStringLiteral("errors"))).size();
            if (now == logged) {
                return;
            }
            logged = now;
            QThread::msleep(1500);
        }
    }

    // Room below the compositor's output for the pointer to leave it.
    static constexpr int screenHeight = 1300;
    Xvfb xvfb{{1920, screenHeight}};
    QTemporaryDir runtime;
    QTemporaryDir scratch;
    std::unique_ptr<Started> server;
    std::unique_ptr<Started> program;
};

class Wayland : public WaylandSession {
protected:
    void SetUp() override { start(Compositor::Weston, {1920, 1200}); }
};

TEST_F(Wayland, TheProgramRunsNativelyShowsItsControlsTakesClicksAndEndsWhenItsWindowCloses) {
    // The drawing area, white, once the window shows; the pointer out of its way.
    movePointerAway();
    QImage screen;
    std::optional<QPoint> image;
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    do {
        screen = screenshot();
        image = drawingAreaOn(screen);
    } while (!image && programRunning() && std::chrono::steady_clock::now() < giveUp &&
             (QThread::msleep(200), true));
    ASSERT_TRUE(image) << "no white 1409 x 817 drawing area on the screen";
    // The compositor may show the window once more after the program has given it its
    // decorated size, which on a busy machine with the sanitizers can come late; the test goes
    // on from where the window stays.
    waitUntilProgramIsQuiet();
    screen = screenshot();
    image = drawingAreaOn(screen);
    ASSERT_TRUE(image) << "the drawing area left the screen";
    const QRect imageOnScreen(*image, imageSize);
    const QImage blank = shownAs(DrawingSurface(imageSize.width(), imageSize.height()));
    EXPECT_EQ(pixelsDiffering(screen.copy(imageOnScreen), blank, blank.rect()), 0);

    // Every control shows its text or arrows where it is laid out; the client area starts 72
    // pixels above the drawing area.
    const QPoint client = *image - QPoint(0, 72);
    const struct {
        const char* name;
        QRect geometry;
    } controls[] = {
        {"Label2", {16, 8, 89, 13}},       {"Button3", {544, 8, 217, 25}},
        {"ScrollBar1", {48, 24, 433, 16}}, {"Edit1", {184, 48, 121, 21}},
        {"Label5", {8, 896, 884, 13}},
    };
    for (const auto& control : controls) {
        int darkPixels = 0;
        const QRect area = control.geometry.translated(client);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                darkPixels += dark(screen.pixel(x, y)) ? 1 : 0;
            }
        }
        EXPECT_GT(darkPixels, 5) << control.name << " does not show at " << area.x() << ", "
                                 << area.y();
    }

    // The title and the application id, as the program asked the compositor for them.
    const QByteArray requests = errors();
    EXPECT_TRUE(requests.contains("xdg_toplevel@") && requests.contains(".set_title(\"Form1\")"));
    EXPECT_TRUE(requests.contains(".set_app_id(\"io.github.grabsuche.Grabsuche\")"));

    // Two left clicks draw the line between the pixels under the pointer.
    const QPoint from(300, 200);
    const QPoint to(1000, 600);
    clickAt(*image + from);
    clickAt(*image + to);
    movePointerAway(); // the compositor draws it on the screenshot
    DrawingSurface expected(imageSize.width(), imageSize.height());
    expected.moveTo(from.x(), from.y());
    expected.lineTo(to.x(), to.y());
    const QImage line = shownAs(expected);
    const QRect region = QRect(from, to).adjusted(-3, -3, 3, 3);
    int differing = 0;
    const auto lineGiveUp = std::chrono::steady_clock::now() + 20s;
    do {
        differing = pixelsDiffering(screenshot().copy(imageOnScreen), line, region);
    } while (differing != 0 && std::chrono::steady_clock::now() < lineGiveUp &&
             (QThread::msleep(200), true));
    if (differing != 0) {
        const std::optional<QPoint> now = drawingAreaOn(screenshot());
        ADD_FAILURE() << differing << " pixels round the clicked line unlike it; the drawing area "
                      << "was at " << image->x() << ", " << image->y() << " and is now "
                      << (now ? "at " + std::to_string(now->x()) + ", " + std::to_string(now->y())
                              : std::string("gone"));
    }

    // Qt draws the title bar itself on Wayland: above the client area, its middle row 16
    // pixels up, ending at the frame's right edge with the close button, whose cross is the
    // first dark run from that edge.
    const QRgb face = screen.pixel(imageOnScreen.right() + 2, client.y() + 4);
    int frameRight = imageOnScreen.right() + 2;
    while (frameRight + 1 < screen.width() &&
           screen.pixel(frameRight + 1, client.y() + 4) == face) {
        ++frameRight;
    }
    const int titleRow = client.y() - 16;
    int cross = frameRight;
    while (cross > imageOnScreen.right() && !dark(screen.pixel(cross, titleRow))) {
        --cross;
    }
    ASSERT_GT(cross, imageOnScreen.right()) << "no close button in the title bar";
    clickAt({cross - 3, titleRow});
    ASSERT_TRUE(program->process.waitForFinished(waitMs))
        << "the program did not end when its window was closed";
    EXPECT_EQ(program->process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->process.exitCode(), 0);
    const QByteArray log = errors();
    EXPECT_FALSE(log.contains("Sanitizer") || log.contains("runtime error"))
        << log.right(4000).toStdString();
}

// The last size of a request in the program's Wayland log, such as set_window_geometry;
// empty when there is none.
QSize lastSize(const QByteArray& log, const QString& pattern) {
    QSize last;
    QRegularExpressionMatchIterator matches =
        QRegularExpression(pattern).globalMatch(QString::fromLatin1(log));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        last = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }
    return last;
}

struct Placement {
    const char* name;
    Compositor compositor;
    QSize output;
    bool maximised;
};

void PrintTo(const Placement& placement, std::ostream* out) {
    *out << placement.name;
}

// Weston and GNOME's mutter give no server-side decorations, so Qt draws the frame; KWin
// draws it itself.
class WaylandPlacement : public WaylandSession, public ::testing::WithParamInterface<Placement> {
protected:
    void SetUp() override { start(GetParam().compositor, GetParam().output); }
};

INSTANTIATE_TEST_SUITE_P(
    , WaylandPlacement,
    ::testing::Values(Placement{"Weston", Compositor::Weston, {1920, 1200}, false},
                      Placement{"WestonSmallOutput", Compositor::Weston, {1366, 768}, true},
                      Placement{"KWin", Compositor::KWin, {1920, 1200}, false},
                      Placement{"KWinSmallOutput", Compositor::KWin, {1366, 768}, true}),
    [](const ::testing::TestParamInfo<Placement>& placement) {
        return std::string(placement.param.name);
    });

TEST_P(WaylandPlacement, TheWindowHasItsDesignedSizeOrIsMaximisedWhereThatDoesNotFit) {
    const Placement& p = GetParam();
    // The window's size as the program tells it the compositor, frame included where the
    // program draws the frame, and the size the compositor last asked for.
    const QString windowSize = QStringLiteral(R"(set_window_geometry\(0, 0, (\d+), (\d+)\))");
    const QString configured = QStringLiteral(R"(xdg_toplevel@\d+\.configure\(([1-9]\d*), (\d+),)");
    QByteArray log;
    const auto settled = [&] {
        const QSize window = lastSize(log, windowSize);
        return p.maximised ? !window.isEmpty() && window == lastSize(log, configured)
                           : window == QSize(1467, 974);
    };
    const auto giveUp = std::chrono::steady_clock::now() + 15s;
    do {
        log = errors();
    } while (!settled() && programRunning() && std::chrono::steady_clock::now() < giveUp &&
             (QThread::msleep(100), true));
    ASSERT_TRUE(programRunning()) << log.right(4000).toStdString();

    const QSize window = lastSize(log, windowSize);
    EXPECT_EQ(log.contains(".set_maximized()"), p.maximised);
    if (p.maximised) {
        // Frame and client fit the output as the compositor fitted them, panels included.
        EXPECT_EQ(window, lastSize(log, configured));
        EXPECT_LE(window.width(), p.output.width());
        EXPECT_LE(window.height(), p.output.height());
    } else {
        EXPECT_EQ(window, QSize(1467, 974));
    }
    if (p.compositor == Compositor::KWin) {
        // The compositor draws the frame: the client area gets the designed size.
        EXPECT_TRUE(QRegularExpression(R"(zxdg_toplevel_decoration_v1@\d+\.configure\(2\))")
                        .match(QString::fromLatin1(log))
                        .hasMatch());
    }
    EXPECT_FALSE(log.contains("Sanitizer") || log.contains("runtime error"));
}

} // namespace
