/*
 * Checks HalfWay, which halves the absolute value of the true sum of two 32-bit integers with ties
 * going to the even result, and its packed form, which halves two non-negative 32-bit lanes held
 * in one 64-bit word. Each case runs with its arguments in both orders. The packed form is
 * compared lane by lane against halfWayOfNonNegative over every combination of a small set of
 * values.
 */
#include "search/HalfWay.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// Worked: {-900, 99} sums to -801, whose absolute value 801 halves to 400.5, and the tie goes to
// the even 400.
struct HalfWayCase {
    std::int32_t a;
    std::int32_t b;
    std::int32_t expected;
};

TEST(HalfWay, HalvesTheAbsoluteSumWithHalvesToEven) {
    // {Min, Min} and {Min, Min + 1} both halve to 2^31, one past Max, and expect Max.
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

// Each half as on its own, whatever the other half holds: no carry and no shifted bit crosses
// between them, at the largest coordinates too.
TEST(HalfWay, OfNonNegativePairsHalvesEachHalfApart) {
    const std::uint32_t values[] = {0, 1, 2, 3, 6, 7, 1 << 30, Max - 3, Max - 1, Max};
    const auto pair = [](std::uint32_t low, std::uint32_t high) {
        // The first value fills the low 32 bits and the second the high 32 bits.
        return (std::uint64_t{high} << 32) | low;
    };
    for (const std::uint32_t a : values) {
        for (const std::uint32_t b : values) {
            for (const std::uint32_t c : values) {
                for (const std::uint32_t d : values) {
                    ASSERT_EQ(halfWayOfNonNegativePairs(pair(a, c), pair(b, d)),
                              pair(halfWayOfNonNegative(a, b), halfWayOfNonNegative(c, d)))
                        << a << ", " << b << " and " << c << ", " << d;
                }
            }
        }
    }
}

} // namespace
