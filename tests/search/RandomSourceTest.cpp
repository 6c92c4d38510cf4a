/*
 * Checks the Pcg32 generator and the vertex choice built on its words. Pcg32 is compared with
 * fixed expected words, with its paired draw, and across seeds and streams. chooseVertex and
 * chooseTwoVertices are fed scripted words, so each range boundary and each rejected zero can be
 * placed exactly.
 */
#include "search/RandomSource.h"

#include "ScriptedWords.h"
#include "search/Pcg32.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(Pcg32, GivesThePublishedReferenceOutput) {
    Pcg32 random(42, 54);
    for (const std::uint32_t expected :
         {0xa15c02b7U, 0x7b47f409U, 0xba1d3330U, 0x83d2f293U, 0xbfa4784bU, 0xcbed606eU}) {
        EXPECT_EQ(random.next(), expected);
    }
}

TEST(Pcg32, GivesTwoWordsAtOnceAsTwoCallsGiveThem) {
    for (const std::uint64_t seed : {0U, 42U, 20240601U}) {
        Pcg32 single(seed, 54);
        Pcg32 paired(seed, 54);
        for (int n = 0; n < 1000; ++n) {
            const std::uint32_t first = single.next();
            const std::uint32_t second = single.next();
            ASSERT_EQ(paired.nextTwo(), (std::array<std::uint32_t, 2>{first, second}))
                << "seed " << seed << ", pair " << n;
        }
        // After 1000 pairs both generators must stand at the same state, so nextTwo advances it by
        // exactly two steps.
        EXPECT_EQ(paired.next(), single.next());
    }
}

TEST(Pcg32, OtherSeedsAndStreamsGiveOtherWords) {
    Pcg32 base(42, 54);
    Pcg32 otherSeed(43, 54);
    Pcg32 otherStream(42, 55);
    const std::uint32_t first = base.next();
    EXPECT_NE(otherSeed.next(), first);
    EXPECT_NE(otherStream.next(), first);
}

// The words split into three ranges of exactly 1431655765 words each once the word 0 is
// rejected: [1, 1431655765], [1431655766, 2863311530], [2863311531, 2^32 - 1].
TEST(ChooseVertex, SplitsTheWordsIntoThreeEqualRanges) {
    // Worked: 2^32 - 1 = 4294967295 = 3 × 1431655765, so 1431655766 is the first word of the
    // middle range and 2863311531 the first of the last.
    const struct {
        std::uint32_t word;
        std::int32_t vertex;
    } cases[] = {
        {1, 0},          {1431655765, 0},  {1431655766, 1},   {2863311530, 1},  {2863311531, 2},
        {0xFFFFFFFF, 2}, {ChooseFirst, 0}, {ChooseSecond, 1}, {ChooseThird, 2},
    };
    for (const auto& c : cases) {
        ScriptedWords words({c.word});
        EXPECT_EQ(chooseVertex(words), c.vertex) << "word " << c.word;
        // ScriptedWords repeats its script from the start, so only this count shows that no second
        // word was drawn.
        EXPECT_EQ(words.wordsUsed(), 1U);
    }
}

TEST(ChooseVertex, DrawsAgainOnTheWordZero) {
    ScriptedWords words({0, 0, 0xFFFFFFFF});
    EXPECT_EQ(chooseVertex(words), 2);
    // Each zero word costs one draw, so two zeros and the accepted word make three.
    EXPECT_EQ(words.wordsUsed(), 3U);
}

// Two at once choose what two in turn choose, from as many words, wherever the word 0 falls.
TEST(ChooseVertex, TwoAtOnceChooseAsTwoInTurnDo) {
    const std::vector<std::vector<std::uint32_t>> scripts{
        {ChooseFirst, ChooseThird, ChooseSecond}, {0, ChooseThird, ChooseSecond},
        {ChooseSecond, 0, ChooseFirst},           {0, 0, ChooseThird, ChooseFirst},
        {0, ChooseSecond, 0, ChooseThird},        {ChooseFirst, 0, 0, 0, ChooseThird},
    };
    for (const auto& script : scripts) {
        ScriptedWords inTurn(script);
        const std::int32_t first = chooseVertex(inTurn);
        const std::int32_t second = chooseVertex(inTurn);
        // ScriptedPairs hands out the same script through nextTwo, so a zero may fall in either
        // word of a pair.
        ScriptedPairs atOnce(script);
        EXPECT_EQ(chooseTwoVertices(atOnce), (std::array<std::int32_t, 2>{first, second}))
            << "script starting " << script[0] << ", " << script[1];
        EXPECT_EQ(atOnce.wordsUsed(), inTurn.wordsUsed());
    }
}

} // namespace
