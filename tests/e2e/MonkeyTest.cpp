#include "RealWindowTest.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <iostream>
#include <random>

namespace {

// Random real input as xdotool commands: pointer moves, presses of buttons 1 to 3, drags
// that may leave the window, double clicks and keys, from a fixed seed. Whatever an action
// presses it releases again.
//
// The pointer stays left of screen column `right`. End is always followed by Home, so that
// the step-count bar never stays at its far end and a search the burst starts, with Enter,
// Space or a click on the button, stays short.
class Monkey {
public:
    Monkey(QRect windowGeometry, int rightEnd)
        : window(windowGeometry.intersected({0, 0, rightEnd, 1200})), right(rightEnd) {}

    QStringList actions(int count) {
        QStringList commands;
        for (int i = 0; i < count; ++i) {
            const int kind = percent(random);
            if (kind < 70) {
                move(commands, percent(random) < 50 ? nearby() : anywhere());
            } else if (kind < 78) {
                click(commands, button());
            } else if (kind < 85) {
                drag(commands);
            } else if (kind < 89) {
                const QString b = button();
                click(commands, b);
                click(commands, b);
            } else {
                key(commands);
            }
        }
        return commands;
    }

    int moves = 0;
    int presses = 0;
    int keys = 0;

private:
    void move(QStringList& commands, QPoint to) {
        commands << QStringLiteral("mousemove") << QString::number(to.x())
                 << QString::number(to.y());
        at = to;
        ++moves;
    }

    void click(QStringList& commands, const QString& b) {
        commands << QStringLiteral("mousedown") << b << QStringLiteral("mouseup") << b;
        ++presses;
    }

    // Pressed here, released after a few moves, some of them out of the window.
    void drag(QStringList& commands) {
        const QString b = button();
        commands << QStringLiteral("mousedown") << b;
        ++presses;
        for (int steps = std::uniform_int_distribution(1, 4)(random); steps > 0; --steps) {
            move(commands, percent(random) < 30 ? outside() : nearby());
        }
        commands << QStringLiteral("mouseup") << b;
    }

    void key(QStringList& commands) {
        static const std::array<const char*, 19> named = {
            "Tab",       "shift+Tab", "Return",  "KP_Enter", "space", "Home", "End",
            "Left",      "Right",     "Up",      "Down",     "Prior", "Next", "Escape",
            "BackSpace", "Delete",    "shift+a", "ssharp",   "1",
        };
        QString k;
        if (percent(random) < 30) {
            k = QChar(u'a' + std::uniform_int_distribution(0, 25)(random));
        } else {
            k = QString::fromLatin1(
                named[std::uniform_int_distribution<std::size_t>(0, named.size() - 1)(random)]);
        }
        type(commands, k);
        if (k == QStringLiteral("End")) {
            type(commands, QStringLiteral("Home"));
        }
    }

    void type(QStringList& commands, const QString& k) {
        commands << QStringLiteral("keydown") << QStringLiteral("--delay") << QStringLiteral("0")
                 << k << QStringLiteral("keyup") << QStringLiteral("--delay") << QStringLiteral("0")
                 << k;
        ++keys;
    }

    QString button() { return QString::number(std::uniform_int_distribution(1, 3)(random)); }

    // Mostly in the window, sometimes anywhere on the screen.
    QPoint anywhere() {
        const QRect area = percent(random) < 80 ? window : QRect(0, 0, right, 1200);
        return {std::uniform_int_distribution(area.left(), area.right())(random),
                std::uniform_int_distribution(area.top(), area.bottom())(random)};
    }

    // Close to the pointer, where a vertex just placed may be.
    QPoint nearby() {
        std::uniform_int_distribution step(-15, 15);
        return {std::clamp(at.x() + step(random), 0, right - 1),
                std::clamp(at.y() + step(random), 0, 1199)};
    }

    // Left of, above or below the window.
    QPoint outside() {
        switch (std::uniform_int_distribution(0, 2)(random)) {
        case 0:
            return {std::uniform_int_distribution(0, window.left() - 1)(random), at.y()};
        case 1:
            return {at.x(), std::uniform_int_distribution(0, window.top() - 1)(random)};
        default:
            return {at.x(), std::uniform_int_distribution(window.bottom() + 1, 1199)(random)};
        }
    }

    const QRect window;
    const int right;
    std::mt19937 random{20261215};
    std::uniform_int_distribution<int> percent{0, 99};
    QPoint at = window.center();
};

using MonkeyTest = RealWindowTest;

// Every vertex, start point and walk point the burst can make lies left of the pointer's
// range, walk points being half-way between points already there; so the drawing area's
// last columns stay white and a line drawn there afterwards can be checked exactly.
TEST_F(MonkeyTest, AfterABurstOfRandomInputTheWindowStillDrawsAClickedLine) {
    constexpr int untouchedFrom = 1250; // drawing-area column
    constexpr int batches = 14;
    constexpr int actionsPerBatch = 250;
    // Fewer than 1000 presses in all, so that the vertex table cannot fill up.
    Monkey monkey(windowGeometry, onScreen({untouchedFrom, 0}).x());
    const auto begin = std::chrono::steady_clock::now();
    for (int batch = 0; batch < batches; ++batch) {
        xdotool(monkey.actions(actionsPerBatch));
        ASSERT_TRUE(programAnswers()) << "after batch " << batch;
        ASSERT_EQ(otherWindowsShown(), 0) << "a message box or other window after batch " << batch;
    }
    const std::chrono::duration<double> burst = std::chrono::steady_clock::now() - begin;
    std::cout << "monkey: " << monkey.moves << " moves, " << monkey.presses << " presses, "
              << monkey.keys << " keys sent and taken in within " << burst.count() << " s\n";
    ASSERT_LT(monkey.presses, 1000);

    xdotool({"key", "Escape", "Escape"}); // closes a context menu the burst may have left open
    const QPoint p(1270, 100);
    const QPoint q(1400, 700);
    clickOnImage(p, 3); // the pen to p
    clickOnImage(q, 1);
    DrawingSurface line(ImageWidth, ImageHeight);
    line.moveTo(p.x(), p.y());
    line.lineTo(q.x(), q.y());
    const QRect untouched(untouchedFrom, 0, ImageWidth - untouchedFrom, ImageHeight);
    const QImage area = drawingAreaShowing(shownAs(line), untouched);
    EXPECT_EQ(pixelsDiffering(area, shownAs(line), untouched), 0)
        << "the last columns of the drawing area should show just the line p-q";
    const std::chrono::duration<double> total = std::chrono::steady_clock::now() - begin;
    std::cout << "monkey: drawn and checked after " << total.count() << " s\n";
}

} // namespace
