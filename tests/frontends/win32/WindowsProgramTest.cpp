/*
 * Implements the WindowsProgram fixture: one Session, built in SetUpTestSuite, holds Xvfb,
 * openbox, the Wine environment and a scratch directory for every test, and each helper reaches it
 * through the session pointer. SetUp starts grabsuche.exe for each test, finds its window with
 * xdotool by the title Form1 and reads the client area from the probe's frame answer, which places
 * imageTopLeft. TearDown asks the window to close and requires the program to exit by itself with
 * status 0. Input goes through xdotool, screenshots through xwd, and Windows-only queries through
 * the probe run under Wine.
 */
#include "WindowsProgramTest.h"

#include "e2e/RealWindowTest.h"
#include "e2e/XWindows.h"
#include "e2e/XwdImage.h"

#include <QThread>
#include <chrono>

namespace {

using namespace std::chrono_literals;

// What the tests share: the X server, the window manager and Wine's prefix and server.
struct Session {
    Xvfb xvfb;
    QProcessEnvironment environment;
    // Held as a pointer so the start loop can replace an openbox that exited before it took the
    // screen.
    std::unique_ptr<Started> windowManager;
    // Gives openbox a HOME and a config directory of its own.
    QTemporaryDir scratch;
};
// Created in SetUpTestSuite and deleted in TearDownTestSuite; it is null outside those calls.
Session* session = nullptr;

QStringList pointAt(QPoint p) {
    return {QString::number(p.x()), QString::number(p.y())};
}

// Runs a Windows program under Wine to its end; its standard output. Making the prefix takes
// long the first time.
QByteArray runUnderWine(const QStringList& arguments, int timeoutMs = waitMs) {
    // Run through WINE_RUN with the session environment, so the program uses the tests' display
    // and Wine prefix.
    Started started(QStringLiteral(WINE_RUN), arguments, session->environment);
    // A timeout, a crash or a nonzero exit adds a failure and returns empty output, which probe
    // turns into an empty list.
    if (!started.process.waitForFinished(timeoutMs) ||
        started.process.exitStatus() != QProcess::NormalExit || started.process.exitCode() != 0) {
        ADD_FAILURE() << arguments.join(' ').toStdString()
                      << " failed: " << started.process.readAllStandardError().toStdString();
        return {};
    }
    return started.process.readAllStandardOutput();
}

} // namespace

void WindowsProgram::SetUpTestSuite() {
    session = new Session;
    ASSERT_FALSE(session->xvfb.display().isEmpty()) << "Xvfb did not start";
    ASSERT_TRUE(session->scratch.isValid());
    QProcessEnvironment& x = session->environment;
    x = session->xvfb.environment();
    x.insert(QStringLiteral("WINEPREFIX"), QStringLiteral(WINE_PREFIX));
    // WINEDEBUG=-all turns off Wine's debug output.
    x.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // Only openbox gets the scratch HOME; Wine keeps the environment without it.
    QProcessEnvironment managing = x;
    managing.insert(QStringLiteral("HOME"), session->scratch.path());
    managing.insert(QStringLiteral("XDG_CONFIG_HOME"), session->scratch.filePath("config"));
    const QByteArray display = session->xvfb.display().toLatin1();
    // openbox may give up when it cannot open the display at its first try, as happens now
    // and then on a loaded machine just after Xvfb has started; it is started again.
    const auto giveUp = std::chrono::steady_clock::now() + 15s;
    // Tries for up to 15 s, starting a new openbox only when there is none or the last one has
    // exited.
    while (!windowManagerRunning(display) && std::chrono::steady_clock::now() < giveUp) {
        if (!session->windowManager ||
            session->windowManager->process.state() == QProcess::NotRunning) {
            session->windowManager = std::make_unique<Started>(
                QStringLiteral("openbox"), QStringList{"--config-file", OPENBOX_CONFIG}, managing);
        }
        // Waits 50 ms between checks and notices quickly if openbox has exited.
        session->windowManager->process.waitForFinished(50);
    }
    ASSERT_TRUE(windowManagerRunning(display)) << "openbox did not take over the screen";
    // The prefix and Wine's services, started on this display.
    runUnderWine({"cmd", "/c", "exit"}, 300000);
}

void WindowsProgram::TearDownTestSuite() {
    if (session != nullptr) {
        // wineserver -k ends Wine's server and the processes it runs, before the session and its
        // Xvfb go away.
        Started stop(QStringLiteral("wineserver"), {"-k"}, session->environment);
        stop.process.waitForFinished(waitMs);
    }
    delete session;
    session = nullptr;
}

void WindowsProgram::SetUp() {
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(windowManagerRunning(session->xvfb.display().toLatin1()));
    program = std::make_unique<Started>(
        QStringLiteral(WINE_RUN), QStringList{QStringLiteral(GRABSUCHE_EXE)}, session->environment);
    ASSERT_TRUE(program->process.waitForStarted(waitMs));
    // --sync waits until a visible window named exactly Form1 exists; the first id found is used.
    window =
        xdotool({"search", "--sync", "--onlyvisible", "--name", "^Form1$"}).split('\n').value(0);
    ASSERT_FALSE(window.isEmpty()) << "no window Form1 shown";
    const QStringList frame = probe({"frame"});
    ASSERT_EQ(frame.size(), 3);
    // The second line reads "client x y width height", so it splits into five parts and c[0] is
    // the word itself.
    const QStringList c = frame[1].split(' ');
    ASSERT_EQ(c.size(), 5);
    client = QRect(c[1].toInt(), c[2].toInt(), c[3].toInt(), c[4].toInt());
    // The drawing area starts at the client area's left edge, 72 pixels below its top.
    imageTopLeft = client.topLeft() + QPoint(0, 72);
    // Focuses the window so that the key commands that follow reach it.
    xdotool({"windowfocus", "--sync", QString::fromLatin1(window)});
}

void WindowsProgram::TearDown() {
    // SetUp failed before starting the program, so there is nothing to close.
    if (!program) {
        return;
    }
    EXPECT_TRUE(programRunning()) << "the program ended before its window was closed";
    if (programRunning() && !window.isEmpty()) {
        // The program is closed by asking its window, not by killing it, so that its own exit path
        // and status are checked.
        EXPECT_TRUE(askToClose(session->xvfb.display().toLatin1(), window.toULong()));
        EXPECT_TRUE(program->process.waitForFinished(waitMs))
            << "the program did not end when its window was asked to close";
        EXPECT_EQ(program->process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program->process.exitCode(), 0);
    }
    program.reset();
}

// A console program's lines under Wine end in CR LF.
QStringList WindowsProgram::probe(const QStringList& command) {
    // Blank lines are dropped as well, so a probe with no output gives an empty list.
    return QString::fromUtf8(runUnderWine(QStringList{QStringLiteral(PROBE_EXE)} + command))
        .remove('\r')
        .split('\n', Qt::SkipEmptyParts);
}

QByteArray WindowsProgram::xdotool(const QStringList& commands) {
    return run(session->environment, QStringLiteral("xdotool"), commands);
}

void WindowsProgram::moveOnImage(QPoint at) {
    xdotool(QStringList{"mousemove", "--sync"} + pointAt(onScreen(at)));
}

void WindowsProgram::clickOnImage(QPoint at, int button) {
    xdotool(QStringList{"mousemove", "--sync"} + pointAt(onScreen(at)) +
            QStringList{"click", QString::number(button)});
}

void WindowsProgram::key(const QString& keys) {
    // 50 ms between keys, so each keystroke is handled before the next arrives.
    xdotool({"key", "--delay", "50", keys});
}

// The whole screen is grabbed on each try and the drawing area cut from it; programRunning is
// handed along as a check that the program still runs.
QImage WindowsProgram::drawingAreaShowing(const QImage& expected) {
    return screenUntilShowing([this] { return screenshot(); },
                              QRect(imageTopLeft, QSize(ImageWidth, ImageHeight)), expected,
                              expected.rect(), [this] { return programRunning(); });
}

QImage WindowsProgram::screenshot() {
    // -root captures the whole screen; readXwd parses the xwd output into a QImage.
    return readXwd(run(session->environment, QStringLiteral("xwd"), {"-root", "-silent"}));
}

bool WindowsProgram::programRunning() const {
    // False before the program has started as well as after it has ended.
    return program && program->process.state() == QProcess::Running;
}
