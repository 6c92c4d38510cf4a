#include "Processes.h"
#include "SessionBus.h"
#include "Xvfb.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

namespace {

using namespace std::chrono_literals;

// The accessible object of that role and name in a tree the reader wrote, searched depth
// first; empty when there is none.
QJsonObject find(const QJsonObject& node, const QString& role, const QString& name) {
    if (node["role"].toString() == role && node["name"].toString() == name) {
        return node;
    }
    for (const QJsonValue child : node["children"].toArray()) {
        if (QJsonObject found = find(child.toObject(), role, name); !found.isEmpty()) {
            return found;
        }
    }
    return {};
}

QRect extents(const QJsonObject& node) {
    const QJsonArray e = node["extents"].toArray();
    return {e[0].toInt(), e[1].toInt(), e[2].toInt(), e[3].toInt()};
}

// What a reader heard in a while: the tree it read last and the children-changed events.
struct Reading {
    QJsonObject tree;
    QJsonArray heard;
};

// The real program on an X server of its own with accessibility on, and a screen reader's
// view of it: read-accessible-tree.py over AT-SPI.
class ScreenReader : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(xvfb.display().isEmpty()) << "Xvfb did not start";
        ASSERT_TRUE(runtimeDir.isValid());
        environment = xvfb.environment();
        // The accessibility bus puts its socket here, apart from any other session's.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
        environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        bus = std::make_unique<SessionBus>(environment);
        ASSERT_FALSE(bus->address().isEmpty()) << "dbus-daemon did not start";
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->address());
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        program = std::make_unique<Started>(QStringLiteral(GRABSUCHE_EXECUTABLE), QStringList(),
                                            environment);
        reader = std::make_unique<Started>(QStringLiteral(DEBIAN_PYTHON),
                                           QStringList{TREE_READER, "grabsuche"}, environment);
        ASSERT_TRUE(reader->process.waitForStarted(waitMs));
        const Reading first = readUntil([](const Reading& r) { return !r.tree.isEmpty(); });
        window = find(first.tree, "frame", "Form1");
        ASSERT_FALSE(window.isEmpty()) << "no window Form1 in what the reader read";
        drawingArea = find(first.tree, "image", "Zeichenfläche");
        ASSERT_FALSE(drawingArea.isEmpty());
    }

    void TearDown() override {
        if (HasFailure() && reader) {
            std::cerr << "reader: " << reader->process.readAllStandardError().toStdString();
        }
    }

    // Has the reader read the program again and again until done says so of the last tree
    // and all events heard, for waitMs at most.
    Reading readUntil(const std::function<bool(const Reading&)>& done) {
        Reading reading;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (std::chrono::steady_clock::now() < giveUp) {
            reader->process.write("\n");
            const QJsonObject answer = QJsonDocument::fromJson(reader->readLine()).object();
            for (const QJsonValue event : answer["heard"].toArray()) {
                reading.heard.append(event);
            }
            if (answer.contains("tree")) { // else an object went as it was read: look again
                reading.tree = answer["tree"].toObject();
                if (done(reading)) {
                    break;
                }
            }
            QThread::msleep(100);
        }
        return reading;
    }

    // Moves the pointer to a point of the drawing area, and clicks there with button 1 to 3
    // unless that is 0.
    void pointAt(int x, int y, int button = 0) {
        const QRect area = extents(drawingArea);
        QStringList arguments = {"mousemove", "--sync", QString::number(area.left() + x),
                                 QString::number(area.top() + y)};
        if (button != 0) {
            arguments << "click" << QString::number(button);
        }
        run(environment, "xdotool", arguments);
    }

    Xvfb xvfb;
    QTemporaryDir runtimeDir;
    QProcessEnvironment environment;
    std::unique_ptr<SessionBus> bus;
    std::unique_ptr<Started> program;
    std::unique_ptr<Started> reader;
    QJsonObject window;
    QJsonObject drawingArea;
};

TEST_F(ScreenReader, ReadsTheControlsTheirValueAndTextTheLabelsAndTheDrawingArea) {
    const Reading reading = readUntil([](const Reading&) { return true; });
    const QJsonObject button = find(reading.tree, "push button", "Grab suchen");
    const QJsonObject bar = find(reading.tree, "scroll bar", "Anzahl der Schritte");
    const QJsonObject edit = find(reading.tree, "text", "Anzeige der Schrittzahl");
    EXPECT_FALSE(button.isEmpty());
    ASSERT_FALSE(bar.isEmpty());
    ASSERT_FALSE(edit.isEmpty());
    EXPECT_EQ(bar["value"].toDouble(), 1.0);
    EXPECT_EQ(edit["text"].toString(), "1");
    for (const char* caption :
         {"1", "Anzahl der Schritte", "1000000",
          "Clicken Sie mit der linken Maustaste in das weiße Feld an die Stellen, wo die "
          "Pyramiden sind und anschließend mit der rechten Maustaste clicken um den "
          "Startpunkt der Suche festzulegen."}) {
        EXPECT_FALSE(find(reading.tree, "label", caption).isEmpty()) << caption;
    }
    const QRect frame = extents(window);
    EXPECT_EQ(extents(drawingArea), QRect(frame.topLeft() + QPoint(0, 72), QSize(1409, 817)));
    EXPECT_EQ(extents(button), QRect(frame.topLeft() + QPoint(544, 8), QSize(217, 25)));

    // A click on the bar's right arrow moves it one step; the box shows one more.
    const QRect barArea = extents(bar);
    run(environment, "xdotool",
        {"mousemove", "--sync", QString::number(barArea.right() - 3),
         QString::number(barArea.center().y()), "click", "1"});
    const Reading moved = readUntil([](const Reading& r) {
        return find(r.tree, "scroll bar", "Anzahl der Schritte")["value"].toDouble() == 2.0;
    });
    EXPECT_EQ(find(moved.tree, "scroll bar", "Anzahl der Schritte")["value"].toDouble(), 2.0);
    EXPECT_EQ(find(moved.tree, "text", "Anzeige der Schrittzahl")["text"].toString(), "3");
}

TEST_F(ScreenReader, HearsTheSnapMarkerComeNearAMarkAndGoAgain) {
    const auto hasMarker = [](const QJsonObject& tree) {
        return !find(tree, "image", "Fangmarke").isEmpty();
    };
    const QJsonObject added{{"change", "add"}, {"source", "filler"}, {"child", "Fangmarke"}};
    const QJsonObject removed{{"change", "remove"}, {"source", "filler"}};
    EXPECT_FALSE(hasMarker(readUntil([](const Reading&) { return true; }).tree));

    pointAt(200, 150, 1);
    pointAt(203, 153); // within reach of the mark
    const Reading near =
        readUntil([&](const Reading& r) { return hasMarker(r.tree) && r.heard.contains(added); });
    const QJsonObject marker = find(near.tree, "image", "Fangmarke");
    ASSERT_FALSE(marker.isEmpty()) << "no snap marker in what the reader read";
    EXPECT_EQ(extents(marker),
              QRect(extents(drawingArea).topLeft() + QPoint(190, 140), QSize(20, 20)));
    EXPECT_TRUE(near.heard.contains(added)) << QJsonDocument(near.heard).toJson().toStdString();

    pointAt(600, 500); // out of reach
    const Reading away = readUntil(
        [&](const Reading& r) { return !hasMarker(r.tree) && r.heard.contains(removed); });
    EXPECT_FALSE(hasMarker(away.tree));
    EXPECT_TRUE(away.heard.contains(removed)) << QJsonDocument(away.heard).toJson().toStdString();
}

} // namespace
