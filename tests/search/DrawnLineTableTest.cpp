#include "search/DrawnLineTable.h"

#include "search/Pcg32.h"
#include "support/Image1Form.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace {

using Line = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>;

TEST(DrawnLineTable, KnowsEveryLineOfASmallSurfaceAgainAndNoOtherOne) {
    DrawnLineTable table(3, 2);
    for (int round = 0; round < 2; ++round) {
        for (std::int32_t from = 0; from < 6; ++from) {
            for (std::int32_t to = 0; to < 6; ++to) {
                EXPECT_EQ(table.seenBefore(from % 3, from / 3, to % 3, to / 3), round == 1)
                    << "from " << from << " to " << to << ", round " << round;
            }
        }
    }
}

// Far more lines than the table has slots: many share one and displace each other, yet a line
// never remembered is never taken for a remembered one. On a small surface a slot keeps few
// bits, and lines that differ in only one of them meet often.
TEST(DrawnLineTable, TakesNoLineForAnotherThatSharesItsSlot) {
    const struct {
        std::int32_t width;
        std::int32_t height;
    } surfaces[] = {{64, 64}, {Image1Width, Image1Height}};
    for (const auto& surface : surfaces) {
        SCOPED_TRACE(testing::Message() << surface.width << " x " << surface.height);
        DrawnLineTable table(surface.width, surface.height);
        Pcg32 random(99);
        const auto line = [&] {
            const auto along = [&random](std::int32_t size) {
                return static_cast<std::int32_t>(random.next() % static_cast<std::uint32_t>(size));
            };
            return Line{along(surface.width), along(surface.height), along(surface.width),
                        along(surface.height)};
        };
        std::set<Line> remembered;
        int falseHits = 0;
        for (int n = 0; n < 200000; ++n) {
            const Line next = line();
            const auto [x0, y0, x1, y1] = next;
            if (table.seenBefore(x0, y0, x1, y1) && !remembered.contains(next)) {
                ++falseHits;
            }
            ASSERT_TRUE(table.seenBefore(x0, y0, x1, y1)) << "the line just remembered";
            remembered.insert(next);
        }
        EXPECT_EQ(falseHits, 0);
    }
}

TEST(DrawnLineTable, RemembersNothingOnASurfaceTooLargeForItsSlots) {
    DrawnLineTable table(4096, 4096);
    EXPECT_FALSE(table.seenBefore(1, 2, 3, 4));
    EXPECT_FALSE(table.seenBefore(1, 2, 3, 4));
}

} // namespace
