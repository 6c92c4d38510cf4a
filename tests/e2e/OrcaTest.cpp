#include "RealWindowTest.h"
#include "SessionBus.h"

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace std::chrono_literals;

// The real screen reader Orca, in German with mouse review on, reading the real program on an
// X server and a session bus of the test's own, as a blind user hears it: what Orca says is
// what its debug output logs as SPEECH OUTPUT. The desktop's accessibility bus runs before the
// program starts and Orca only after it, as when a user turns the screen reader on later.
// Openbox manages the window, since Orca finds the window under the pointer through the
// window manager.
class Orca : public RealWindowTest {
protected:
    Orca() : RealWindowTest({1920, 1200}, WindowManager::Openbox) {}

    void startSession(QProcessEnvironment& environment) override {
        ASSERT_TRUE(home.isValid() && runtime.isValid());
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath("config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath("data"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath("cache"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path()); // made 0700
        environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        environment.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
        bus = std::make_unique<SessionBus>(environment);
        ASSERT_FALSE(bus->address().isEmpty()) << "dbus-daemon did not start";
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->address());
        // The accessibility bus, up and with no screen reader on, as on a desktop.
        ASSERT_FALSE(run(environment, "dbus-send",
                         {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                          "org.a11y.Bus.GetAddress"})
                         .isEmpty());
        session = environment;
    }

    void SetUp() override {
        RealWindowTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        const QString preferences = home.filePath("orca");
        ASSERT_TRUE(QDir().mkpath(preferences));
        ASSERT_TRUE(QFile::copy(ORCA_SETTINGS, preferences + "/user-settings.conf"));
        QProcessEnvironment german = session;
        german.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        // Orca writes its debug output unbuffered only to a terminal: script gives it one and
        // keeps what it writes in a file. What script also copies to its standard output is
        // dropped, lest a full pipe stop Orca.
        const QString orca =
            "orca --replace --user-prefs " + preferences + " --debug-file /dev/tty";
        reader = std::make_unique<Started>(
            QStringLiteral("sh"),
            QStringList{"-c", "exec script --quiet --flush --command \"$0\" \"$1\" >/dev/null",
                        orca, home.filePath("orca.log")},
            german);
        ASSERT_TRUE(reader->process.waitForStarted(waitMs));
    }

    void TearDown() override {
        reader.reset();
        RealWindowTest::TearDown();
    }

    // Everything Orca has said so far, one utterance a line.
    QStringList said() const {
        QFile file(home.filePath("orca.log"));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        QStringList utterances;
        static const QRegularExpression speech(R"(SPEECH OUTPUT: '(.*)'\s*[\[{])");
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QRegularExpressionMatch match = speech.match(QString::fromUtf8(line));
            if (match.hasMatch()) {
                utterances << match.captured(1);
            }
        }
        return utterances;
    }

    QString log() const {
        QFile file(home.filePath("orca.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // What Orca says from the utterance after `from` on, once it has said `expected`, for
    // 15 s at most; all it said by then when it never does.
    QStringList saysAfter(qsizetype from, const QString& expected) const {
        QStringList heard;
        const auto giveUp = std::chrono::steady_clock::now() + 15s;
        do {
            heard = said().mid(from);
        } while (!heard.contains(expected) && std::chrono::steady_clock::now() < giveUp &&
                 (QThread::msleep(100), true));
        return heard;
    }

    void key(const QString& name) { xdotool({"key", name}); }
    void pointAt(QPoint inClientArea) {
        const QPoint p = windowGeometry.topLeft() + inClientArea;
        xdotool({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
    }

    QTemporaryDir home;
    QTemporaryDir runtime;
    QProcessEnvironment session;
    std::unique_ptr<SessionBus> bus;
    std::unique_ptr<Started> reader;
};

TEST_F(Orca, StartedAfterTheProgramReadsItsControlsTheirValuesTheLabelsAndTheSnapMarker) {
    // At start Orca reads the window and the control that has the focus.
    QStringList heard = saysAfter(0, "Grab suchen Druckknopf.");
    ASSERT_TRUE(heard.contains("Grab suchen Druckknopf.")) << heard.join(" | ").toStdString();
    EXPECT_TRUE(heard.contains("Form1 Rahmen.")) << heard.join(" | ").toStdString();

    qsizetype from = said().size();
    key("Tab");
    heard = saysAfter(from, "Anzahl der Schritte Rollbalken 1.");
    EXPECT_TRUE(heard.contains("Anzahl der Schritte Rollbalken 1."))
        << heard.join(" | ").toStdString();

    from = said().size();
    key("End");
    heard = saysAfter(from, "999999");
    EXPECT_TRUE(heard.contains("999999")) << heard.join(" | ").toStdString();

    // Tabbed into, the box is read with its name and its whole value, selected as it is.
    from = said().size();
    key("Tab");
    heard = saysAfter(from, "1000000 ausgewählt.");
    EXPECT_TRUE(heard.contains("Anzeige der Schrittzahl Text.")) << heard.join(" | ").toStdString();
    EXPECT_TRUE(heard.contains("1000000 ausgewählt.")) << heard.join(" | ").toStdString();

    // Mouse review: the windowed controls and a label, then the snap marker, which shows as
    // the pointer comes near the mark just made.
    const struct {
        QPoint at;
        QString heard;
    } underPointer[] = {
        {{640, 20}, "Grab suchen Druckknopf."},
        {{250, 32}, "Anzahl der Schritte Rollbalken 999999."},
        {{40, 14}, "Anzahl der Schritte Beschriftung."}, // Label2
    };
    for (const auto& control : underPointer) {
        from = said().size();
        pointAt(control.at);
        heard = saysAfter(from, control.heard);
        EXPECT_TRUE(heard.contains(control.heard)) << heard.join(" | ").toStdString();
    }

    const QPoint mark(300, 300);
    clickOnImage(mark, 1);
    from = said().size();
    moveOnImage(mark + QPoint(2, 2));
    moveOnImage(mark + QPoint(3, 3));
    heard = saysAfter(from, "Fangmarke Bild.");
    EXPECT_TRUE(heard.contains("Fangmarke Bild.")) << heard.join(" | ").toStdString();

    // Orca had every text range it asked for.
    EXPECT_FALSE(log().contains("Exception getting range extents"));
}

} // namespace
