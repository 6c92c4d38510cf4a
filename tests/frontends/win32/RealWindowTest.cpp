/*
 * End-to-end tests that drive the program's real window under Wine through the WindowsProgram
 * fixture and check the screen against what TForm1 draws on a headless front end given the same
 * clicks, scroll position and seed. Each test sends input with xdotool through clickOnImage,
 * moveOnImage and key. It then either polls screenshots until the drawing area matches the
 * headless picture, or asks the probe for what only Windows knows: the frame, the focus, the
 * control values, message boxes and accessible names. Where the exact pixels depend on a seed the
 * real window does not share, blackPixels compares counts instead of pictures.
 */
#include "e2e/RealWindowTest.h"

#include "WindowsProgramTest.h"
#include "platform/Button.h"
#include "platform/DrawingSurface.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/ScrollBar.h"
#include "support/HeadlessFrontEnd.h"
#include "window/Main.h"

#include <QPainter>
#include <QThread>
#include <algorithm>
#include <set>
#include <vector>

namespace {

using RealWindow = WindowsProgram;

// Screenshots come back as QRgb, so white is spelt the same way for pixel comparisons.
const QRgb White = qRgb(255, 255, 255);

// The two coordinate arguments that xdotool's mousemove takes, appended after the command words.
QStringList pointAt(QPoint p) {
    return {QString::number(p.x()), QString::number(p.y())};
}

// The drawing area after clicks and a search as TForm1 itself draws them, on a headless front
// end, with the seed given: clicks are left or right presses on drawing-area pixels.
struct Click {
    QPoint at;
    MouseButton button;
};
// Each click is pressed and then released at its drawing-area point shifted by Image1's offset in
// the form, which is the same offset clickOnImage adds through imageTopLeft on the real screen.
QImage drawnBy(const std::vector<Click>& clicks, bool search, std::uint64_t seed,
               std::int32_t scrollPosition = 1) {
    HeadlessFrontEnd frontEnd;
    TForm1 form(frontEnd, [seed] { return seed; });
    // Set before any click so the headless form searches with the same step count as the real one;
    // the million-step test passes 999999, the position End gives the real scroll bar.
    form.ScrollBar1->setPosition(scrollPosition);
    for (const Click& click : clicks) {
        // The press carries the held flag of its own button, as a real press of that button does.
        const ShiftState held = heldFlag(click.button);
        const std::int32_t x = click.at.x() + form.Image1->Left();
        const std::int32_t y = click.at.y() + form.Image1->Top();
        form.mousePress(click.button, held, x, y);
        form.mouseRelease(click.button, {}, x, y);
    }
    // Every test ends its real input with moveOnImage({1300, 800}), so the headless form gets the
    // same last mouse position and draws no snap marker unless the real one would.
    form.mouseMove({}, form.Image1->Left() + 1300, form.Image1->Top() + 800);
    if (search) {
        // Only when search is set, mirroring the click near the top of the client area that the
        // search tests make.
        form.Button3->click();
    }
    // The result is compared as a whole image against screenshots cut to ImageWidth x ImageHeight.
    return shownAs(form.Image1->canvas());
}

// The probe's second line, the client area, is read in SetUp, so only the outer frame and the
// title are checked here.
TEST_F(RealWindow, TheFrameLiesWhereTheFormPutsItAndTheDrawingAreaShowsWhite) {
    const QStringList frame = probe({"frame"});
    ASSERT_EQ(frame.size(), 3);
    EXPECT_EQ(frame[0], "frame 115 160 1467 974");
    EXPECT_EQ(frame[2], "title Form1");

    const QImage screen = screenshot();
    // The drawing area is cut from the full-screen xwd capture at imageTopLeft, which SetUp puts
    // 72 pixels below the client area's top.
    const QImage area = screen.copy(QRect(imageTopLeft, QSize(ImageWidth, ImageHeight)));
    QImage white(ImageWidth, ImageHeight, QImage::Format_RGB32);
    white.fill(White);
    EXPECT_EQ(pixelsDiffering(area, white, area.rect()), 0);
    // The window's own colour just outside it.
    EXPECT_NE(screen.pixel(imageTopLeft + QPoint(0, -1)), White);
    // One pixel above and one pixel right of the cut are not white, so the white area really ends
    // at the expected edges and is not larger.
    EXPECT_NE(screen.pixel(imageTopLeft + QPoint(ImageWidth, 0)), White);
}

// Three left clicks give two connected lines: (200,150) to (900,500) and (900,500) to (300,700).
TEST_F(RealWindow, LeftClicksDrawTheExactLinesAndTheSnapMarkerShowsNearAVertex) {
    const std::vector<Click> clicks = {{{200, 150}, MouseButton::Left},
                                       {{900, 500}, MouseButton::Left},
                                       {{300, 700}, MouseButton::Left}};
    for (const Click& click : clicks) {
        clickOnImage(click.at, 1);
    }
    // Moving far from every vertex keeps the snap marker off, so the first comparison sees the
    // lines alone.
    moveOnImage({1300, 800});
    const QImage lines = drawnBy(clicks, false, 1);
    // drawingAreaShowing keeps taking screenshots until one equals lines, for at most 20 s, and
    // returns the last one, so a slow repaint does not fail the test.
    QImage area = drawingAreaShowing(lines);
    EXPECT_EQ(pixelsDiffering(area, lines, area.rect()), 0) << "the two lines on white";

    // The marker: a black outline round a white inside on the vertex, 20 pixels square.
    QImage withMarker = lines;
    {
        QPainter painter(&withMarker);
        // The square centred on the vertex spans (190,140) to (209,159); the inner fill leaves a
        // one-pixel black border.
        const QRect square(QPoint(200, 150) - QPoint(10, 10), QSize(20, 20));
        painter.fillRect(square, Qt::black);
        painter.fillRect(square.adjusted(1, 1, -1, -1), Qt::white);
    }
    // (204,147) is 4 right of and 3 above the vertex (200,150), close enough for the marker to
    // appear.
    moveOnImage({204, 147});
    area = drawingAreaShowing(withMarker);
    EXPECT_EQ(pixelsDiffering(area, withMarker, area.rect()), 0) << "with the marker on it";
}

// The left clicks close a triangle back at (100,780), and the right press at (500,501) inside it
// sets the search's start.
TEST_F(RealWindow, ARightPressSetsTheStartAndAOneStepSearchDrawsOneOfItsThreeLines) {
    const std::vector<Click> clicks = {{{100, 780}, MouseButton::Left},
                                       {{1300, 780}, MouseButton::Left},
                                       {{700, 90}, MouseButton::Left},
                                       {{100, 780}, MouseButton::Left},
                                       {{500, 501}, MouseButton::Right}};
    for (const Click& click : clicks) {
        clickOnImage(click.at, click.button == MouseButton::Left ? 1 : 3);
    }
    moveOnImage({1300, 800});
    // Clicks button 1 at (600, 20) in the client area, the real counterpart of the Button3 click
    // drawnBy makes when search is set.
    xdotool({"mousemove", "--sync", QString::number(client.left() + 600),
             QString::number(client.top() + 20), "click", "1"}); // Grab suchen

    // The three courses a one-step search can take, as TForm1 takes them with other seeds.
    std::vector<QImage> courses;
    // The real window's seed is unknown, so every distinct picture that seeds 1 to 39 produce is
    // collected; duplicates are dropped by exact image equality.
    for (std::uint64_t seed = 1; seed < 40; ++seed) {
        const QImage course = drawnBy(clicks, true, seed);
        if (std::find(courses.begin(), courses.end(), course) == courses.end()) {
            courses.push_back(course);
        }
    }
    // A one-step search from this start must have exactly three possible outcomes.
    ASSERT_EQ(courses.size(), 3U);
    const QImage figure = drawnBy(clicks, false, 1);
    QImage area;
    // Polls up to 100 screenshots 200 ms apart, about 20 s, until one equals any of the courses.
    for (int attempt = 0; attempt < 100; ++attempt) {
        area = screenshot().copy(QRect(imageTopLeft, QSize(ImageWidth, ImageHeight)));
        if (std::find(courses.begin(), courses.end(), area) != courses.end()) {
            break;
        }
        QThread::msleep(200);
    }
    // On failure, the message gives the distance from the unsearched figure, which shows whether
    // the search drew anything at all.
    EXPECT_NE(std::find(courses.begin(), courses.end(), area), courses.end())
        << pixelsDiffering(area, figure, area.rect())
        << " pixels differ from the figure, and the screen shows none of the three courses";
}

// The black pixels of an image, and how many of them lie outside a rectangle.
struct BlackCount {
    int black = 0;
    int outside = 0;
};
// A pixel counts as black when its grey level is below 128; it also counts as outside when within
// does not contain it.
BlackCount blackPixels(const QImage& image, QRect within) {
    BlackCount count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                ++count.black;
                count.outside += within.contains(x, y) ? 0 : 1;
            }
        }
    }
    return count;
}

// A million lines from the clock's seed: no run draws the same pixels as another, but each
// stays within the triangle and blackens about as much of it as TForm1 itself does.
TEST_F(RealWindow, AMillionStepSearchFillsTheTriangleAsTForm1DoesAndNothingOutsideIt) {
    // The same triangle as the one-step test, but started from (700,500).
    const std::vector<Click> clicks = {{{100, 780}, MouseButton::Left},
                                       {{1300, 780}, MouseButton::Left},
                                       {{700, 90}, MouseButton::Left},
                                       {{100, 780}, MouseButton::Left},
                                       {{700, 500}, MouseButton::Right}};
    for (const Click& click : clicks) {
        clickOnImage(click.at, click.button == MouseButton::Left ? 1 : 3);
    }
    moveOnImage({1300, 800});
    // Tab moves the focus from the button to the scroll bar, and End takes it to its last
    // position.
    key("Tab");
    key("End");
    // Position 999999 with the edit showing 1000000: the search runs a million steps.
    ASSERT_EQ(probe({"controls"}), (QStringList{"position 999999", "text 1000000"}));
    xdotool({"mousemove", "--sync", QString::number(client.left() + 600),
             QString::number(client.top() + 20), "click", "1"}); // Grab suchen

    // Built from two corners, this QRect includes both (1300,780) and (100,90), so pixels on the
    // triangle's far edges count as inside.
    const QRect triangle(QPoint(100, 90), QPoint(1300, 780));
    // Position 999999 matches the real scroll bar; only the seed differs, so the count, not the
    // picture, is compared.
    const BlackCount expected = blackPixels(drawnBy(clicks, true, 1, 999999), triangle);
    // This checks the reference itself: the headless search must stay inside the triangle before
    // the real one is judged by it.
    ASSERT_EQ(expected.outside, 0);
    BlackCount shown;
    for (int attempt = 0; attempt < 100; ++attempt) {
        shown = blackPixels(screenshot().copy(QRect(imageTopLeft, QSize(ImageWidth, ImageHeight))),
                            triangle);
        // Stops waiting once more than 90% of the expected black shows; with 50000 expected, that
        // means more than 45000.
        if (shown.black > expected.black * 9 / 10) {
            break;
        }
        QThread::msleep(200);
    }
    EXPECT_EQ(shown.outside, 0);
    // Within 1%: with 50000 expected, 49500 to 50500 pass.
    EXPECT_NEAR(shown.black, expected.black, expected.black / 100);
}

// Focus starts on the button, and Tab cycles Button, ScrollBar, Edit and back; shift+Tab goes the
// other way.
TEST_F(RealWindow, TheScrollBarAnswersKeysAndItsArrowAndTabGoesRoundTheControls) {
    EXPECT_EQ(probe({"focus"}), QStringList{"focus Button"});
    key("Tab");
    EXPECT_EQ(probe({"focus"}), QStringList{"focus ScrollBar"});
    key("End");
    // In both pairs checked here, the edit's text is one more than the scroll bar's position.
    EXPECT_EQ(probe({"controls"}), (QStringList{"position 999999", "text 1000000"}));
    key("Home");
    key("Right");
    EXPECT_EQ(probe({"controls"}), (QStringList{"position 2", "text 3"}));
    // Its right arrow, at its right end.
    xdotool({"mousemove", "--sync", QString::number(client.left() + 48 + 433 - 8),
             QString::number(client.top() + 24 + 8), "click", "1"});
    // The arrow click moves the position one step, from 2 to 3, as the Right key did.
    EXPECT_EQ(probe({"controls"}), (QStringList{"position 3", "text 4"}));
    key("Tab");
    EXPECT_EQ(probe({"focus"}), QStringList{"focus Edit"});
    key("Tab");
    EXPECT_EQ(probe({"focus"}), QStringList{"focus Button"});
    key("shift+Tab");
    EXPECT_EQ(probe({"focus"}), QStringList{"focus Edit"});
    key("shift+Tab");
    EXPECT_EQ(probe({"focus"}), QStringList{"focus ScrollBar"});
}

// Presses at a, drags to (1900,1190) near the 1920 x 1200 screen's bottom-right corner, well
// outside the window, and releases there; then clicks b.
TEST_F(RealWindow, TheDrawingAreaKeepsTheMouseWhileItIsDraggedOutsideTheWindow) {
    const QPoint a(400, 300);
    const QPoint b(800, 600);
    xdotool(QStringList{"mousemove", "--sync"} + pointAt(onScreen(a)) +
            QStringList{"mousedown", "1", "mousemove", "--sync", "1900", "1190"});
    xdotool({"mouseup", "1"});
    clickOnImage(b, 1);
    moveOnImage({1300, 800});
    // The expected picture has only the clicks at a and b, so the release outside the window must
    // not add a vertex of its own.
    const QImage line = drawnBy({{a, MouseButton::Left}, {b, MouseButton::Left}}, false, 1);
    const QImage area = drawingAreaShowing(line);
    EXPECT_EQ(pixelsDiffering(area, line, area.rect()), 0) << "one line from a to b";
    // The probe's answers command confirms that the window still handles messages after the drag.
    EXPECT_EQ(probe({"answers"}), QStringList{"answers"});
}

TEST_F(RealWindow, ACharacterSentToTheWindowShowsInAMessageBox) {
    // The probe posts the character as WM_CHAR; the loop below gives the message box time to
    // appear.
    probe({"char", "0xE4"}); // ä
    QStringList box;
    // Up to 50 probes, stopping once both a title line and a text line come back.
    for (int attempt = 0; attempt < 50 && box.size() != 2; ++attempt) {
        box = probe({"message"});
    }
    EXPECT_EQ(box, (QStringList{"title Grabsuche", "text ä"}));
    // Return closes the box, after which the probe must find none and the window must still
    // answer.
    key("Return");
    EXPECT_EQ(probe({"message"}), QStringList{"no message box"});
    EXPECT_EQ(probe({"answers"}), QStringList{"answers"});
}

TEST_F(RealWindow, AssistiveTechnologyHearsThePaintedControlsByTheirNames) {
    const QStringList before = probe({"names"});
    EXPECT_TRUE(before.contains("40 Zeichenfläche")) << before.join('\n').toStdString();
    EXPECT_TRUE(before.contains("41 Anzahl der Schritte")) << before.join('\n').toStdString();
    // Before any click there is no vertex, so the marker must not be among the accessible
    // children.
    EXPECT_FALSE(before.contains("40 Fangmarke"));
    clickOnImage({400, 300}, 1);
    // (402,301) is 2 right of and 1 below the vertex just clicked, near enough for the marker to
    // show.
    moveOnImage({402, 301});
    const QStringList after = probe({"names"});
    EXPECT_TRUE(after.contains("40 Fangmarke")) << after.join('\n').toStdString();
}

} // namespace
