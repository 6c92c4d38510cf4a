#pragma once

#include <concepts>
#include <cstdint>

// A source of uniformly distributed 32-bit words, such as Pcg32.
template <typename R>
concept RandomWords = requires(R& random) {
    { random.next() } -> std::same_as<std::uint32_t>;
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
} // namespace vertexChoice

// One of the vertices 0, 1 and 2, each exactly equally likely: the upper half of word * 3
// splits the words into three ranges (multiply-shift, after Lemire), which are made exactly
// equal by drawing again while the lower half is below 2^32 mod 3. That happens only for the
// word 0.
template <RandomWords Random> inline std::int32_t chooseVertex(Random& random) {
    std::uint64_t product = std::uint64_t{random.next()} * vertexChoice::Choices;
    if (static_cast<std::uint32_t>(product) < vertexChoice::Unfair) [[unlikely]] {
        product = vertexChoice::redrawnProduct(random);
    }
    return static_cast<std::int32_t>(product >> 32);
}
