#pragma once

#include "e2e/Processes.h"
#include "e2e/Xvfb.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// grabsuche.exe under Wine on an X server of the tests' own: Xvfb with a 1920 x 1200 screen
// and openbox, one Wine prefix and server for all the tests, started once, and the program
// started anew for each test, its window found by its title. Input goes in through xdotool,
// screenshots come from xwd; what only Windows can tell (the outer frame, the focus, a message
// box's text, MSAA) a small Windows program, the probe, asks from a process of its own. When
// the test is done the window is asked to close, and the program must then end by itself
// with status 0.
class WindowsProgram : public ::testing::Test {
protected:
    static constexpr int ImageWidth = 1409;
    static constexpr int ImageHeight = 817;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The probe's answer to one command, its lines.
    QStringList probe(const QStringList& command);
    QByteArray xdotool(const QStringList& commands);
    QPoint onScreen(QPoint onImage) const { return imageTopLeft + onImage; }
    void moveOnImage(QPoint at);
    void clickOnImage(QPoint at, int button);
    void key(const QString& keys);
    // Screenshots of the drawing area until one shows expected, for at most 20 s; the last one.
    QImage drawingAreaShowing(const QImage& expected);
    QImage screenshot();
    bool programRunning() const;

    // The client area on the screen, as Windows reports it.
    QRect client;
    QPoint imageTopLeft;
    QByteArray window;

private:
    std::unique_ptr<Started> program;
};
