#pragma once

#include <compare>
#include <cstdint>

// A signed 128-bit integer in two 64-bit halves, two's complement, for compilers without a
// native one. It holds the intermediates of line arithmetic on 32-bit coordinates, whose
// products of two 33-bit differences overflow 64 bits. Like the native type it wraps on
// overflow nowhere the program relies on, and / and % truncate towards zero.
class PortableWide {
public:
    constexpr PortableWide(std::int64_t value = 0)
        : high(value < 0 ? -1 : 0), low(static_cast<std::uint64_t>(value)) {}

    // The low 64 bits, as a cast of the native type gives them.
    constexpr explicit operator std::int64_t() const { return static_cast<std::int64_t>(low); }

    friend constexpr auto operator<=>(const PortableWide&, const PortableWide&) = default;

    friend constexpr PortableWide operator+(PortableWide a, PortableWide b) {
        const std::uint64_t sumLow = a.low + b.low;
        const std::uint64_t carry = sumLow < a.low ? 1 : 0;
        return fromHalves(static_cast<std::uint64_t>(a.high) + static_cast<std::uint64_t>(b.high) +
                              carry,
                          sumLow);
    }
    friend constexpr PortableWide operator-(PortableWide a) {
        return PortableWide{fromHalves(~static_cast<std::uint64_t>(a.high), ~a.low)} + 1;
    }
    friend constexpr PortableWide operator-(PortableWide a, PortableWide b) { return a + -b; }

    friend constexpr PortableWide operator*(PortableWide a, PortableWide b) {
        // The low 128 bits of the product, which are the same for signed and unsigned halves.
        const std::uint64_t mask = 0xFFFFFFFFu;
        const std::uint64_t a0 = a.low & mask, a1 = a.low >> 32;
        const std::uint64_t b0 = b.low & mask, b1 = b.low >> 32;
        const std::uint64_t p00 = a0 * b0;
        const std::uint64_t p01 = a0 * b1;
        const std::uint64_t p10 = a1 * b0;
        const std::uint64_t middle = (p00 >> 32) + (p01 & mask) + (p10 & mask);
        const std::uint64_t productLow = (p00 & mask) | (middle << 32);
        const std::uint64_t productHigh = a1 * b1 + (p01 >> 32) + (p10 >> 32) + (middle >> 32) +
                                          a.low * static_cast<std::uint64_t>(b.high) +
                                          static_cast<std::uint64_t>(a.high) * b.low;
        return fromHalves(productHigh, productLow);
    }

    friend constexpr PortableWide operator/(PortableWide a, PortableWide b) {
        PortableWide quotient, remainder;
        divide(a, b, quotient, remainder);
        return quotient;
    }
    friend constexpr PortableWide operator%(PortableWide a, PortableWide b) {
        PortableWide quotient, remainder;
        divide(a, b, quotient, remainder);
        return remainder;
    }

private:
    static constexpr PortableWide fromHalves(std::uint64_t high, std::uint64_t low) {
        PortableWide w;
        w.high = static_cast<std::int64_t>(high);
        w.low = low;
        return w;
    }
    constexpr bool isNegative() const { return high < 0; }
    constexpr PortableWide magnitude() const { return isNegative() ? -*this : *this; }

    static constexpr void divide(PortableWide a, PortableWide b, PortableWide& quotient,
                                 PortableWide& remainder);

    std::int64_t high; // declared first: the defaulted comparison orders by it, then by low
    std::uint64_t low;
};

// Long division of the magnitudes, one bit at a time; the signs as the native type gives
// them: the quotient truncated towards zero, the remainder with the dividend's sign. b != 0.
constexpr void PortableWide::divide(PortableWide a, PortableWide b, PortableWide& quotient,
                                    PortableWide& remainder) {
    const PortableWide n = a.magnitude();
    const PortableWide d = b.magnitude();
    const auto dHigh = static_cast<std::uint64_t>(d.high);
    std::uint64_t qHigh = 0, qLow = 0, rHigh = 0, rLow = 0;
    for (int bit = 127; bit >= 0; --bit) {
        const std::uint64_t nHalf = bit >= 64 ? static_cast<std::uint64_t>(n.high) : n.low;
        rHigh = (rHigh << 1) | (rLow >> 63);
        rLow = (rLow << 1) | ((nHalf >> (bit % 64)) & 1);
        if (rHigh > dHigh || (rHigh == dHigh && rLow >= d.low)) {
            rHigh = rHigh - dHigh - (rLow < d.low ? 1 : 0);
            rLow -= d.low;
            (bit >= 64 ? qHigh : qLow) |= std::uint64_t{1} << (bit % 64);
        }
    }
    quotient = fromHalves(qHigh, qLow);
    remainder = fromHalves(rHigh, rLow);
    if (a.isNegative() != b.isNegative()) {
        quotient = -quotient;
    }
    if (a.isNegative()) {
        remainder = -remainder;
    }
}

// The type the line arithmetic computes its 128-bit intermediates in.
#if defined(__SIZEOF_INT128__)
using Wide = __int128;
#else
using Wide = PortableWide;
#endif
