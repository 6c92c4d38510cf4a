#pragma once

#include <cstdint>

// The PCG32 generator (64-bit linear congruential state, 32-bit output by an xorshift and a
// random rotation, the "XSH RR" variant): small, fast and statistically sound. Seeding follows
// the generator's published reference: a seed for the state and a stream selector.
class Pcg32 {
public:
    explicit Pcg32(std::uint64_t seed, std::uint64_t stream = 0) : increment((stream << 1) | 1) {
        next();
        state += seed;
        next();
    }

    std::uint32_t next() {
        const std::uint64_t old = state;
        state = old * Multiplier + increment;
        const auto shifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
        const auto rotation = static_cast<std::uint32_t>(old >> 59);
        return (shifted >> rotation) | (shifted << ((32 - rotation) & 31));
    }

private:
    static constexpr std::uint64_t Multiplier = 6364136223846793005ULL;

    std::uint64_t state = 0;
    std::uint64_t increment;
};
