#pragma once

#include <array>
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
        return output(old);
    }

    // The next two words, as two calls of next() give them. The state moves on by both steps
    // at once, so that its multiplications do not wait for each other from word to word.
    std::array<std::uint32_t, 2> nextTwo() {
        const std::uint64_t old = state;
        state = old * TwoStepMultiplier + increment * (Multiplier + 1);
        return {output(old), output(old * Multiplier + increment)};
    }

private:
    static constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
    static constexpr std::uint64_t TwoStepMultiplier = Multiplier * Multiplier;

    static std::uint32_t output(std::uint64_t old) {
        const auto shifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
        const auto rotation = static_cast<std::uint32_t>(old >> 59);
        return (shifted >> rotation) | (shifted << ((32 - rotation) & 31));
    }

    std::uint64_t state = 0;
    std::uint64_t increment;
};
