/*
 * Checks PixelRect's set operations against its own pixel test: each result is compared, pixel by
 * pixel, with what contains reports for the inputs over a window around the sample rectangles. The
 * first test fixes contains as half-open: the left and top edges are inside, the right and bottom
 * edges are not. united, contains of a rectangle, intersected and translated are then each
 * measured against that rule.
 */
#include "platform/PixelRect.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

// Every pixel of a small area around the rectangles looked at.
template <typename Check> void forEachPixelNear(Check check) {
    // The window runs from -3 to 11 on both axes. Every sample coordinate lies between -2 and 9,
    // so the pixels just outside each edge are checked too.
    for (std::int32_t y = -3; y < 12; ++y) {
        for (std::int32_t x = -3; x < 12; ++x) {
            check(x, y);
        }
    }
}

// The samples overlap, are disjoint, reach into negative x, or are empty: {} by default, {3, 3, 3,
// 7} with zero width, and {6, 2, 4, 8} with right below left.
const PixelRect rects[] = {
    {0, 0, 4, 3}, {2, 1, 7, 9}, {5, 5, 6, 6}, {-2, 4, 1, 8}, {3, 3, 3, 7}, {}, {6, 2, 4, 8},
};

TEST(PixelRect, ContainsExactlyTheRowsAndColumnsFromLeftTopToBeforeRightBottom) {
    const PixelRect r{1, 2, 4, 5};
    forEachPixelNear([&r](std::int32_t x, std::int32_t y) {
        // For {1, 2, 4, 5} the pixels are columns 1 to 3 and rows 2 to 4, so x == 4 and y == 5 are
        // outside.
        EXPECT_EQ(r.contains(x, y), x >= 1 && x <= 3 && y >= 2 && y <= 4) << x << "," << y;
    });
    // These are the three ways a sample is empty: default, zero width and inverted width. None of
    // them may contain any pixel.
    for (const PixelRect& empty : {PixelRect{}, PixelRect{3, 3, 3, 7}, PixelRect{6, 2, 4, 8}}) {
        EXPECT_TRUE(empty.isEmpty());
        forEachPixelNear(
            [&empty](std::int32_t x, std::int32_t y) { EXPECT_FALSE(empty.contains(x, y)); });
    }
}

TEST(PixelRect, UnitedHoldsBothAndIsTheSmallestSuchRectangle) {
    for (const PixelRect& a : rects) {
        for (const PixelRect& b : rects) {
            const PixelRect u = a.united(b);
            forEachPixelNear([&](std::int32_t x, std::int32_t y) {
                if (a.contains(x, y) || b.contains(x, y)) {
                    EXPECT_TRUE(u.contains(x, y));
                }
            });
            // Two empty inputs have no pixels to bound, so only emptiness is required of their
            // union, not particular edges.
            if (a.isEmpty() && b.isEmpty()) {
                EXPECT_TRUE(u.isEmpty());
                continue;
            }
            // Each edge of the union is an edge of a non-empty one of the two.
            const PixelRect& first = a.isEmpty() ? b : a;
            const PixelRect& second = b.isEmpty() ? a : b;
            // With the pixel check above, this makes the union the smallest: no edge reaches past
            // both inputs. Substituting the other rectangle for an empty one keeps an empty
            // input's coordinates from counting.
            EXPECT_TRUE(u.left == first.left || u.left == second.left);
            EXPECT_TRUE(u.top == first.top || u.top == second.top);
            EXPECT_TRUE(u.right == first.right || u.right == second.right);
            EXPECT_TRUE(u.bottom == first.bottom || u.bottom == second.bottom);
            EXPECT_EQ(u, b.united(a));
        }
    }
}

TEST(PixelRect, ContainsARectangleExactlyWhenItContainsEachOfItsPixels) {
    for (const PixelRect& outer : rects) {
        for (const PixelRect& inner : rects) {
            bool everyPixel = true;
            forEachPixelNear([&](std::int32_t x, std::int32_t y) {
                // everyPixel turns false at the first pixel of inner that outer lacks. An empty
                // inner has no pixels, so every outer, even an empty one, must contain it.
                everyPixel = everyPixel && (!inner.contains(x, y) || outer.contains(x, y));
            });
            EXPECT_EQ(outer.contains(inner), everyPixel)
                << outer.left << "," << outer.top << "," << outer.right << "," << outer.bottom
                << " / " << inner.left << "," << inner.top << "," << inner.right << ","
                << inner.bottom;
        }
    }
}

TEST(PixelRect, IntersectedHoldsExactlyThePixelsOfBoth) {
    for (const PixelRect& a : rects) {
        for (const PixelRect& b : rects) {
            const PixelRect i = a.intersected(b);
            forEachPixelNear([&](std::int32_t x, std::int32_t y) {
                // This covers disjoint pairs too, whose intersection must then contain nothing.
                EXPECT_EQ(i.contains(x, y), a.contains(x, y) && b.contains(x, y)) << x << "," << y;
            });
        }
    }
}

TEST(PixelRect, AnEmptyRectangleAddsNothingToAUnion) {
    const PixelRect r{2, 1, 7, 9};
    EXPECT_EQ(r.united({}), r);
    EXPECT_EQ(PixelRect{}.united(r), r);
    EXPECT_EQ(r.united({20, 20, 20, 30}), r); // empty, however far away
}

TEST(PixelRect, TranslatedMovesEveryPixelAndKeepsTheSize) {
    const PixelRect r{-2, 4, 1, 8};
    const PixelRect moved = r.translated(5, -3);
    forEachPixelNear([&](std::int32_t x, std::int32_t y) {
        // moved holds (x, y) exactly when r holds (x - 5, y + 3). For example, r's top-left pixel
        // (-2, 4) lands at (3, 1).
        EXPECT_EQ(moved.contains(x, y), r.contains(x - 5, y + 3)) << x << "," << y;
    });
    EXPECT_EQ(moved.right - moved.left, r.right - r.left);
    EXPECT_EQ(moved.bottom - moved.top, r.bottom - r.top);
}

} // namespace
