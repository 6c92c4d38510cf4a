/*
 * Checks clientGeometryFor(), which places a window's client area given the frame margins, the
 * smallest client size and the available screen area. With openbox's frame {1, 20, 1, 5} the
 * client moves to (116, 180) and shrinks to 1465 by 949. With a top of 60 and a bottom of 10 the
 * height would be 974 minus 70, which is 904, so it grows to the smallest 909. On a 1366 by 768
 * screen the frame fills it, leaving 1364 by 743 at (1, 20).
 */
#include "frontends/qt/FramePlacement.h"

#include <gtest/gtest.h>

namespace {

// Where the frame would lie with no margins at all.
const QRect designed(115, 160, 1467, 974);
// The client never shrinks below this size, even when it overhangs the available area.
const QSize smallest(1409, 909);

TEST(FramePlacement, TheFrameTakesItsDesignedPlaceWhereverItFitsAndTheClientGrowsOnlyIfItMust) {
    const struct {
        const char* desktop;
        QMargins frame;
        QRect available;
        QRect client;
    } cases[] = {
        {"no frame", {}, {0, 0, 1920, 1200}, {115, 160, 1467, 974}},
        {"openbox's frame", {1, 20, 1, 5}, {0, 0, 1920, 1200}, {116, 180, 1465, 949}},
        {"a frame that would leave the client too low",
         {4, 60, 4, 10},
         {0, 0, 1920, 1200},
         {119, 220, 1459, 909}},
        {"a frame that would leave the client too narrow",
         {40, 20, 40, 5},
         {0, 0, 1920, 1200},
         {155, 180, 1409, 949}},
        {"a panel above that leaves room",
         {1, 20, 1, 5},
         {0, 32, 1920, 1168},
         {116, 180, 1465, 949}},
        {"a laptop screen", {1, 20, 1, 5}, {0, 0, 1366, 768}, {1, 20, 1364, 743}},
        {"a laptop screen below a panel", {1, 20, 1, 5}, {0, 27, 1366, 741}, {1, 47, 1364, 716}},
        {"a screen too narrow only", {1, 20, 1, 5}, {0, 0, 1440, 1200}, {1, 180, 1438, 949}},
        {"a screen just wide enough to the right of the design's place",
         {},
         {0, 0, 1600, 1200},
         {115, 160, 1467, 974}},
        {"a screen that the frame overhangs to the right",
         {},
         {0, 0, 1500, 1200},
         {33, 160, 1467, 974}},
        {"a second screen to the right", {}, {1920, 0, 1366, 768}, {1920, 0, 1366, 768}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clientGeometryFor(designed, c.frame, smallest, c.available), c.client)
            << c.desktop;
    }
}

} // namespace
