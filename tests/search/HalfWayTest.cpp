#include "search/HalfWay.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

struct HalfWayCase {
    std::int32_t a;
    std::int32_t b;
    std::int32_t expected;
};

TEST(HalfWay, HalvesTheAbsoluteSumWithHalvesToEven) {
    const HalfWayCase cases[] = {
        {10, 20, 15},
        {2, 3, 2},
        {3, 4, 4},
        {5, 6, 6},
        {-3, 0, 2},
        {0, 0, 0},
        {0, 1, 0},
        {1, 2, 2},
        {-1, -2, 2},
        {-5, 1, 2},
        {-7, 0, 4},
        {700, 89, 394},
        {-900, 99, 400},
        {1300, 701, 1000},
        // Where a 32-bit sum would wrap, the true sum is halved.
        {Max, Max, Max},
        {Max - 1, Max, Max - 1},
        {Max, 1, 1 << 30},
        {Min, -1, (1 << 30)},
        {Min, Min + 2, Max},
        {Min, Min, Max},
        {Min, Min + 1, Max},
        {Min, Max, 0},
    };
    for (const HalfWayCase& c : cases) {
        EXPECT_EQ(HalfWay(c.a, c.b), c.expected) << "HalfWay(" << c.a << ", " << c.b << ")";
        EXPECT_EQ(HalfWay(c.b, c.a), c.expected) << "HalfWay(" << c.b << ", " << c.a << ")";
    }
}

} // namespace
