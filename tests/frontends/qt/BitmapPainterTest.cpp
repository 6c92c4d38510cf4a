#include "frontends/qt/BitmapPainter.h"

#include "platform/DrawingSurface.h"
#include "platform/PixelValues.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A surface hatched with lines of several slopes, so that no two rows look alike.
DrawingSurface hatched(int width, int height) {
    DrawingSurface surface(width, height);
    for (int k = 0; k < width + height; k += 7) {
        surface.moveTo(k, 0);
        surface.lineTo(k - height / 3, height);
        surface.moveTo(0, k / 2);
        surface.lineTo(width, k / 2 + k % 5);
    }
    return surface;
}

struct Case {
    const char* what;
    int width, height; // of the surface
    QRect part;
    QPoint target;
};

// Paints the part onto a red picture; everything painted must be the bitmap's, everything
// else still red. A failure names the first pixel that differs.
::testing::AssertionResult paintsExactlyThePart(BitmapPainter& painter, const Case& c) {
    const DrawingSurface surface = hatched(c.width, c.height);
    QImage picture(c.target.x() + c.part.width() + 5, c.target.y() + c.part.height() + 5,
                   QImage::Format_RGB32);
    picture.fill(Qt::red);
    {
        QPainter onPicture(&picture);
        painter.paint(onPicture, surface, c.part, c.target);
    }
    const QRect shown = c.part.intersected(QRect(0, 0, c.width, c.height));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint at = QPoint(x, y) - c.target + c.part.topLeft();
            QColor expected = Qt::red;
            if (shown.contains(at)) {
                expected = surface.pixel(at.x(), at.y()) == BlackPixel ? Qt::black : Qt::white;
            }
            if (picture.pixelColor(x, y) != expected) {
                return ::testing::AssertionFailure()
                       << c.what << ": (" << x << ", " << y << ") is "
                       << picture.pixelColor(x, y).name().toStdString() << ", not "
                       << expected.name().toStdString();
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// One painter for all, as the window keeps one: what it drew before leaves no trace.
TEST(BitmapPainter, PaintsThePartsPixelsWhereAskedAndNothingElse) {
    const Case cases[] = {
        {"the whole of a small surface", 40, 30, {0, 0, 40, 30}, {0, 0}},
        {"a part not a multiple of 16 wide, moved", 40, 30, {3, 5, 17, 9}, {11, 2}},
        {"one pixel", 40, 30, {39, 29, 1, 1}, {4, 4}},
        {"a part in several strips of rows", 300, 200, {7, 1, 293, 198}, {2, 3}},
        {"rows wider than the strip", 17000, 3, {1, 0, 16999, 3}, {0, 1}},
        {"a part reaching beyond the bitmap", 40, 30, {30, 20, 20, 20}, {1, 1}},
        {"a small part after large ones", 300, 200, {10, 10, 20, 5}, {100, 100}},
    };
    BitmapPainter painter;
    for (const Case& c : cases) {
        EXPECT_TRUE(paintsExactlyThePart(painter, c));
    }
}

} // namespace
