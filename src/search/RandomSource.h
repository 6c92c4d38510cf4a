#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>

// A source of uniformly distributed 32-bit words, such as Pcg32.
template <typename R>
concept RandomWords = requires(R& random) {
    { random.next() } -> std::same_as<std::uint32_t>;
};

// A source that also hands out its next two words at once, as two calls of next() would.
template <typename R>
concept PairedWords = RandomWords<R> && requires(R& random) {
    { random.nextTwo() } -> std::same_as<std::array<std::uint32_t, 2>>;
};

namespace vertexChoice {
constexpr std::uint64_t Choices = 3;
constexpr auto Unfair = static_cast<std::uint32_t>((std::uint64_t{1} << 32) % Choices);

// Words drawn again after the word 0: kept apart, so that the common case stays small enough
// to be inlined into the walk.
template <RandomWords Random> std::uint64_t redrawnProduct(Random& random) {
    std::uint64_t product = std::uint64_t{random.next()} * Choices;
    while (static_cast<std::uint32_t>(product) < Unfair) {
        product = std::uint64_t{random.next()} * Choices;
    }
    return product;
}

// The products of two words in turn, one of them at least unfair, made into those of the
// first two fair words from there on.
template <RandomWords Random>
std::array<std::uint64_t, 2> redrawnPair(Random& random, std::uint64_t first,
                                         std::uint64_t second) {
    std::array<std::uint64_t, 2> fair{};
    std::size_t count = 0;
    for (const std::uint64_t product : {first, second}) {
        if (static_cast<std::uint32_t>(product) >= Unfair) {
            fair[count++] = product;
        }
    }
    for (; count < fair.size(); ++count) {
        fair[count] = redrawnProduct(random);
    }
    return fair;
}

} // namespace vertexChoice

// One of the vertices 0, 1 and 2, each exactly equally likely: the upper half of word * 3
// splits the words into three ranges (multiply-shift, after Lemire), which are made exactly
// equal by drawing again while the lower half is below 2^32 mod 3. That happens only for the
// word 0.
template <RandomWords Random> inline std::int32_t chooseVertex(Random& random) {
    std::uint64_t product = std::uint64_t{random.next()} * vertexChoice::Choices;
    if (static_cast<std::uint32_t>(product) < vertexChoice::Unfair) [[unlikely]] {
        // Redrawn from a copy handed back, so that the source never has its address taken
        // and a walk keeps it in registers.
        Random copy = random;
        product = vertexChoice::redrawnProduct(copy);
        random = copy;
    }
    return static_cast<std::int32_t>(product >> 32);
}

// Two vertices in turn, as two calls of chooseVertex give them, from two words drawn at once.
template <PairedWords Random> inline std::array<std::int32_t, 2> chooseTwoVertices(Random& random) {
    const std::array<std::uint32_t, 2> words = random.nextTwo();
    std::array<std::uint64_t, 2> products{std::uint64_t{words[0]} * vertexChoice::Choices,
                                          std::uint64_t{words[1]} * vertexChoice::Choices};
    // Either word unfair: one comparison of the lesser lower half, not two branches.
    if (std::min(static_cast<std::uint32_t>(products[0]), static_cast<std::uint32_t>(products[1])) <
        vertexChoice::Unfair) [[unlikely]] {
        Random copy = random; // as in chooseVertex
        products = vertexChoice::redrawnPair(copy, products[0], products[1]);
        random = copy;
    }
    return {static_cast<std::int32_t>(products[0] >> 32),
            static_cast<std::int32_t>(products[1] >> 32)};
}
