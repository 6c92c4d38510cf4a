#include <QImage>
#include <gtest/gtest.h>

// The icon the window falls back to: the SVG rendered at 256 x 256 and compiled in.
TEST(IconResource, HoldsTheRenderedTriangleOnAClearBackground) {
    const QImage icon(":/icons/io.github.grabsuche.Grabsuche.png");
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(256, 256));

    // Outside the triangle and in its big middle hole the icon is see-through ...
    EXPECT_EQ(qAlpha(icon.pixel(10, 10)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(128, 162)), 0);
    // ... while the smallest triangle in the bottom-left corner is painted solid.
    EXPECT_EQ(qAlpha(icon.pixel(15, 227)), 255);
}
