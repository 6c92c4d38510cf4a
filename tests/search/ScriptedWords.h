#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// A random source that hands out the given words in turn, and again from the start.
class ScriptedWords {
public:
    explicit ScriptedWords(std::vector<std::uint32_t> script) : words(std::move(script)) {}

    std::uint32_t next() {
        const std::uint32_t word = words[used % words.size()];
        ++used;
        return word;
    }

    std::size_t wordsUsed() const { return used; }

private:
    std::vector<std::uint32_t> words;
    std::size_t used = 0;
};

// The same that also hands out two words at once, as the walk takes them from a source that
// can.
class ScriptedPairs : public ScriptedWords {
public:
    using ScriptedWords::ScriptedWords;

    std::array<std::uint32_t, 2> nextTwo() {
        const std::uint32_t first = next();
        return {first, next()};
    }
};

// Words that choose vertex 0, 1 and 2.
inline constexpr std::uint32_t ChooseFirst = 0x10000000;
inline constexpr std::uint32_t ChooseSecond = 0x80000000;
inline constexpr std::uint32_t ChooseThird = 0xF0000000;
