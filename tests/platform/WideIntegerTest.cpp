/*
 * Where the compiler has __int128, compares PortableWide with it over every pair of 22 operands.
 * The first test covers products, sums, differences and comparisons. The second covers quotients,
 * remainders, sums and comparisons of those products, against each operand and against a divisor
 * d*d + 1 above 64 bits. Results are compared as signed high and low 64-bit halves, so any
 * difference in any bit fails. Without a native type, the suite reports a skip instead of passing.
 */
#include "platform/WideInteger.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

#if defined(__SIZEOF_INT128__)

using Native = __int128;

// These are held as int64 so that differences such as Int32Max - Int32Min = 2^32 - 1 do not
// overflow.
constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();

// Operands around the extremes of what line arithmetic on 32-bit coordinates meets: the
// coordinates, their differences (33 bits) and doubled differences (34 bits), and the ends
// of 64 bits, where halves carry and borrow.
constexpr std::array<std::int64_t, 22> Operands{
    0,
    1,
    -1,
    2,
    -3,
    Int32Max,
    Int32Min,
    Int32Max - Int32Min,
    Int32Min - Int32Max,
    2 * (Int32Max - Int32Min),
    -2 * (Int32Max - Int32Min) - 1,
    std::int64_t{1} << 32,
    -(std::int64_t{1} << 32),
    (std::int64_t{1} << 32) + 1,
    std::int64_t{0xFFFFFFFF},
    std::int64_t{3} << 33,
    std::int64_t{0x5555555555555555},
    -std::int64_t{0x5555555555555555},
    Int64Max,
    Int64Min,
    Int64Max - 1,
    Int64Min + 1,
};

// Both halves of a 128-bit value, to compare the two types exactly.
struct Halves {
    // Bits 64 to 127.
    std::int64_t high;
    // Bits 0 to 63, read as signed.
    std::int64_t low;
    bool operator==(const Halves&) const = default;
};

Halves halves(Native n) {
    // Converting to int64 keeps the low 64 bits, modulo 2^64.
    return {static_cast<std::int64_t>(n >> 64), static_cast<std::int64_t>(n)};
}

Halves halves(PortableWide p) {
    // The high half by the type's own arithmetic: divide by 2^64 rounding down.
    const PortableWide twoTo64 = PortableWide{std::int64_t{1} << 62} * 4;
    PortableWide high = p / twoTo64;
    // If the division truncates toward zero, a negative p with nonzero low bits gets a quotient
    // one too high, and this steps it down. For p = -1, truncation gives 0, and 0 * 2^64 > -1, so
    // high becomes -1, as -1 >> 64 does natively.
    if (p < high * twoTo64) {
        high = high - 1;
    }
    return {static_cast<std::int64_t>(high), static_cast<std::int64_t>(p)};
}

TEST(WideInteger, PortableProductsSumsAndDifferencesMatchTheNativeType) {
    for (const std::int64_t a : Operands) {
        for (const std::int64_t b : Operands) {
            SCOPED_TRACE(testing::Message() << a << " and " << b);
            // A product of two int64 values always fits in 128 bits. The extreme is Int64Min
            // squared, which is 2^126.
            EXPECT_EQ(halves(PortableWide{a} * b), halves(Native{a} * b));
            EXPECT_EQ(halves(PortableWide{a} + b), halves(Native{a} + b));
            EXPECT_EQ(halves(PortableWide{a} - b), halves(Native{a} - b));
            EXPECT_EQ(PortableWide{a} < b, Native{a} < b);
            EXPECT_EQ(PortableWide{a} == b, Native{a} == b);
        }
    }
}

TEST(WideInteger, PortableQuotientsRemaindersAndOrderOfProductsMatchTheNativeType) {
    for (const std::int64_t a : Operands) {
        for (const std::int64_t b : Operands) {
            const PortableWide portable = PortableWide{a} * b;
            const Native native = Native{a} * b;
            for (const std::int64_t d : Operands) {
                SCOPED_TRACE(testing::Message() << a << " * " << b << " and " << d);
                // A divisor wider than 64 bits, whose long division borrows across halves.
                const PortableWide portableSquare = PortableWide{d} * d + 1;
                const Native nativeSquare = Native{d} * d + 1;
                EXPECT_EQ(portable < portableSquare, native < nativeSquare);
                EXPECT_EQ(halves(portable / portableSquare), halves(native / nativeSquare));
                EXPECT_EQ(halves(portable % portableSquare), halves(native % nativeSquare));
                EXPECT_EQ(halves(portable + d), halves(native + d));
                // Dividing the native type by zero is undefined, so d == 0 meets only the wider
                // divisor, which is then 1.
                if (d != 0) {
                    EXPECT_EQ(halves(portable / d), halves(native / d));
                    EXPECT_EQ(halves(portable % d), halves(native % d));
                    // Only the low halves are compared here, each taken through its type's
                    // conversion to int64.
                    EXPECT_EQ(static_cast<std::int64_t>((portable + a) / d),
                              static_cast<std::int64_t>((native + a) / d));
                }
            }
        }
    }
}

#else

TEST(WideInteger, NoNativeTypeToCompareWith) {
    GTEST_SKIP() << "this compiler has no native 128-bit integer";
}

#endif

} // namespace
