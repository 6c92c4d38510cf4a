/*
 * Checks several floor and ceiling division routines against a table of worked quotients on both
 * sides of zero. The PortableWide instantiation is cast back to int64 for the comparison. A second
 * test compares the Small pair with floorDiv and ceilDiv at numerators one either side of a
 * multiple, up to 2^53 - 1 in magnitude.
 */
#include "platform/RoundedDivision.h"

#include "platform/WideInteger.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

// One case: numerator n, positive divisor d, and the expected quotient rounded down and up.
struct Division {
    std::int64_t n;
    std::int64_t d;
    std::int64_t floor;
    std::int64_t ceil;
};

// Big is far above 2^53, so rows using it skip the Small pair.
constexpr std::int64_t Big = std::numeric_limits<std::int64_t>::max() / 2;
constexpr std::int64_t Below2To53 = (std::int64_t{1} << 53) - 1; // the largest magnitude allowed

// For example, -7 / 2 = -3.5, giving floor -4 and ceiling -3. Big is 2^62 - 1, which is odd, so
// -Big / 2 ends in .5 and its floor is one below -(Big / 2).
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
        EXPECT_EQ(floorDivQuick(division.n, division.d), division.floor);
        EXPECT_EQ(ceilDivQuick(division.n, division.d), division.ceil);
        // The Small pair is only held to its allowed range.
        if (division.n >= -Below2To53 && division.n <= Below2To53) {
            EXPECT_EQ(floorDivSmall(division.n, division.d), division.floor);
            EXPECT_EQ(ceilDivSmall(division.n, division.d), division.ceil);
        }
    }
}

// Where a double quotient comes closest to a whole number it is not: one above and one below a
// multiple of d, up to the largest magnitude allowed, for divisors small and large.
TEST(RoundedDivision, SmallOnesAgreeWithIntegerDivisionUpToTheirLimit) {
    for (const std::int64_t d :
         {std::int64_t{1}, std::int64_t{2}, std::int64_t{3}, std::int64_t{7}, std::int64_t{32767},
          std::int64_t{65535}, (std::int64_t{1} << 26) - 1, (std::int64_t{1} << 40) + 3,
          Below2To53 - 2}) {
        // Three multiples per divisor: the largest whose product fits the limit, one just over
        // half of that, and 1.
        for (const std::int64_t multiple :
             {Below2To53 / d, Below2To53 / d / 2 + 1, std::int64_t{1}}) {
            for (const std::int64_t offset : {-1, 0, 1}) {
                for (const std::int64_t sign : {1, -1}) {
                    // An offset of ±1 leaves n one away from a multiple of d. There the exact
                    // quotient is within 1/d of a whole number.
                    const std::int64_t n = sign * (multiple * d + offset);
                    // For d = 1 the largest multiple times d is Below2To53 itself, so offset +1
                    // steps past the limit and that case is skipped.
                    if (n < -Below2To53 || n > Below2To53) {
                        continue;
                    }
                    SCOPED_TRACE(testing::Message() << n << " / " << d);
                    EXPECT_EQ(floorDivSmall(n, d), floorDiv(n, d));
                    EXPECT_EQ(ceilDivSmall(n, d), ceilDiv(n, d));
                }
            }
        }
    }
}

} // namespace
