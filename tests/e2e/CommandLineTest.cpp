// The program's command line as a user meets it: --help and --version without any display,
// one line and status 1 for an unknown option or a display that cannot be opened, and Qt's
// own options taken as before. Each run happens in a fresh folder with core dumps allowed,
// so that a crash would leave its core file there.
#include "Processes.h"
#include "XWindows.h"
#include "Xvfb.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

using namespace std::chrono_literals;

struct Ended {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    QStringList leftInFolder;
};

// The system environment without a display, with a runtime folder of the test's own and
// sanitizers that end the program at their first report.
QProcessEnvironment withoutDisplay(const QTemporaryDir& runtime) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("abort_on_error=1"));
    environment.insert(QStringLiteral("UBSAN_OPTIONS"), QStringLiteral("halt_on_error=1"));
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
                       QStringLiteral("suppressions=" LSAN_SUPPRESSIONS));
    return environment;
}

Ended runToEnd(const QStringList& arguments, const QProcessEnvironment& environment) {
    Ended ended;
    QTemporaryDir folder;
    if (!folder.isValid()) {
        ADD_FAILURE() << "no folder to run in";
        return ended;
    }
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([] {
        rlimit core{};
        getrlimit(RLIMIT_CORE, &core);
        core.rlim_cur = core.rlim_max; // as far as ulimit -c unlimited may go
        setrlimit(RLIMIT_CORE, &core);
    });
    process.start(QStringLiteral(GRABSUCHE_EXECUTABLE), arguments);
    ended.finished = process.waitForFinished(waitMs);
    if (!ended.finished) {
        process.kill();
        process.waitForFinished(waitMs);
    }
    ended.status = process.exitStatus();
    ended.exitCode = process.exitCode();
    ended.out = process.readAllStandardOutput();
    ended.err = process.readAllStandardError();
    ended.leftInFolder =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    return ended;
}

// Ended by itself with this status, as a process that did not crash.
void expectEndedCleanly(const Ended& ended, int exitCode) {
    EXPECT_TRUE(ended.finished) << "still running";
    EXPECT_EQ(ended.status, QProcess::NormalExit) << ended.err.toStdString();
    EXPECT_EQ(ended.exitCode, exitCode) << ended.err.toStdString();
    EXPECT_TRUE(ended.leftInFolder.isEmpty()) << ended.leftInFolder.join(' ').toStdString();
}

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const Ended ended = runToEnd({option}, withoutDisplay(runtime));
        expectEndedCleanly(ended, 0);
        EXPECT_TRUE(ended.out.startsWith("Usage: grabsuche ")) << ended.out.toStdString();
        EXPECT_TRUE(ended.out.contains("chaos game"));
        EXPECT_TRUE(ended.out.contains("takes no arguments of its own"));
        EXPECT_TRUE(ended.out.contains("Tab ")); // the keys
        EXPECT_TRUE(ended.out.contains("--version"));
        EXPECT_EQ(ended.err, "");
    }
    for (const char* option : {"--version", "-v"}) {
        SCOPED_TRACE(option);
        const Ended ended = runToEnd({option}, withoutDisplay(runtime));
        expectEndedCleanly(ended, 0);
        EXPECT_EQ(ended.out, "grabsuche " GRABSUCHE_VERSION "\n");
        EXPECT_EQ(ended.err, "");
    }
}

TEST(CommandLine, WithoutADisplayOneLineNamesWhatIsMissing) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment refusing = withoutDisplay(runtime);
    // No X server listens on display 9973: the connection is refused.
    refusing.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9973"));
    // Told to use X11 on a Wayland session, or Wayland on an X11 one: the line names the
    // variable that platform needs, not the one that is set.
    QProcessEnvironment x11OnWayland = withoutDisplay(runtime);
    x11OnWayland.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    x11OnWayland.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    QProcessEnvironment waylandOnX11 = withoutDisplay(runtime);
    waylandOnX11.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    waylandOnX11.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9973"));
    const struct {
        QProcessEnvironment environment;
        QByteArray line;
    } cases[] = {
        {withoutDisplay(runtime),
         "grabsuche: no display: neither DISPLAY nor WAYLAND_DISPLAY is set\n"},
        {refusing, "grabsuche: cannot open the display DISPLAY=:9973\n"},
        {x11OnWayland, "grabsuche: no display: DISPLAY is not set (QT_QPA_PLATFORM=xcb)\n"},
        {waylandOnX11,
         "grabsuche: no display: WAYLAND_DISPLAY is not set (QT_QPA_PLATFORM=wayland)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const Ended ended = runToEnd({}, c.environment);
        expectEndedCleanly(ended, 1);
        EXPECT_EQ(ended.err, c.line); // and no advice to reinstall
        EXPECT_EQ(ended.out, "");
    }
}

TEST(CommandLine, QtsMessagesWhileItStartsStillShowWhenItStarts) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment offscreen = withoutDisplay(runtime);
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    offscreen.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.plugin=true"));
    // An unknown option ends the program right after Qt has started.
    const Ended ended = runToEnd({"--bogus"}, offscreen);
    expectEndedCleanly(ended, 1);
    EXPECT_TRUE(ended.err.contains("Successfully loaded Qt platform plugin \"offscreen\""))
        << ended.err.toStdString();
    EXPECT_TRUE(ended.err.endsWith("\ngrabsuche: Unknown option 'bogus'.\n"))
        << ended.err.toStdString();
}

class CommandLineOnX : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        ASSERT_FALSE(xvfb.display().isEmpty()) << "Xvfb did not start";
        x = withoutDisplay(runtime);
        x.insert(QStringLiteral("DISPLAY"), xvfb.display());
    }

    QTemporaryDir runtime;
    Xvfb xvfb;
    QProcessEnvironment x;
};

TEST_F(CommandLineOnX, AnUnknownOptionOrAnArgumentGetsOneLineAndNoWindow) {
    const struct {
        const char* argument;
        QByteArray line;
    } cases[] = {
        {"--bogus", "grabsuche: Unknown option 'bogus'.\n"},
        {"-bogus", "grabsuche: Unknown option 'bogus'.\n"},
        {"pyramids.txt", "grabsuche: takes no arguments: pyramids.txt\n"},
    };
    // One watch over all runs: while it stays connected, Xvfb does not reset between them.
    const int shown = windowsShownWhile(xvfb.display().toLatin1(), [&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.argument);
            const Ended ended = runToEnd({c.argument}, x);
            expectEndedCleanly(ended, 1);
            EXPECT_EQ(ended.err, c.line);
            EXPECT_EQ(ended.out, "");
        }
    });
    EXPECT_EQ(shown, 0);
}

TEST_F(CommandLineOnX, QtsOwnOptionsAreTakenAndTheWindowOpens) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString errorFile = folder.filePath(QStringLiteral("errors"));
    const auto errors = [&] {
        QFile file(errorFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    };
    const QByteArray display = xvfb.display().toLatin1();
    // The watch's connection also keeps Xvfb from resetting between the polls.
    const int shown = windowsShownWhile(display, [&] {
        Started program(QStringLiteral(GRABSUCHE_EXECUTABLE),
                        {"-platform", "xcb", "-style", "Fusion", "-reverse"}, x, errorFile);
        std::vector<unsigned long> windows;
        const auto giveUp = std::chrono::steady_clock::now() + 60s;
        while (windows.empty() && program.process.state() != QProcess::NotRunning &&
               std::chrono::steady_clock::now() < giveUp) {
            QThread::msleep(100);
            windows = shownTopLevelWindows(display);
        }
        ASSERT_EQ(windows.size(), 1U) << "the window did not open: " << errors().toStdString();
        EXPECT_TRUE(askToClose(display, windows.front()));
        EXPECT_TRUE(program.process.waitForFinished(waitMs));
        EXPECT_EQ(program.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.process.exitCode(), 0);
    });
    EXPECT_EQ(shown, 1);
    const QByteArray err = errors();
    EXPECT_FALSE(err.contains("grabsuche:") || err.contains("Sanitizer")) << err.toStdString();
}

} // namespace
