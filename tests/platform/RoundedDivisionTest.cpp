#include "platform/RoundedDivision.h"

#include "platform/WideInteger.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct Division {
    std::int64_t n;
    std::int64_t d;
    std::int64_t floor;
    std::int64_t ceil;
};

constexpr std::int64_t Big = std::numeric_limits<std::int64_t>::max() / 2;

constexpr Division divisions[] = {
    {7, 2, 3, 4},     {-7, 2, -4, -3},     {6, 3, 2, 2},
    {-6, 3, -2, -2},  {0, 5, 0, 0},        {1, 5, 0, 1},
    {-1, 5, -1, 0},   {Big, 1, Big, Big},  {-Big, 2, -(Big / 2) - 1, -(Big / 2)},
    {Big, Big, 1, 1}, {-Big, Big, -1, -1},
};

TEST(RoundedDivision, RoundsDownAndUpOnBothSidesOfZero) {
    for (const Division& division : divisions) {
        SCOPED_TRACE(testing::Message() << division.n << " / " << division.d);
        EXPECT_EQ(floorDiv(division.n, division.d), division.floor);
        EXPECT_EQ(ceilDiv(division.n, division.d), division.ceil);
        EXPECT_EQ(static_cast<std::int64_t>(floorDiv<PortableWide>(division.n, division.d)),
                  division.floor);
        EXPECT_EQ(static_cast<std::int64_t>(ceilDiv<PortableWide>(division.n, division.d)),
                  division.ceil);
    }
}

} // namespace
