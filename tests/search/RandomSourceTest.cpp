#include "search/RandomSource.h"

#include "ScriptedWords.h"
#include "search/Pcg32.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

TEST(Pcg32, GivesThePublishedReferenceOutput) {
    Pcg32 random(42, 54);
    for (const std::uint32_t expected :
         {0xa15c02b7U, 0x7b47f409U, 0xba1d3330U, 0x83d2f293U, 0xbfa4784bU, 0xcbed606eU}) {
        EXPECT_EQ(random.next(), expected);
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
        EXPECT_EQ(words.wordsUsed(), 1U);
    }
}

TEST(ChooseVertex, DrawsAgainOnTheWordZero) {
    ScriptedWords words({0, 0, 0xFFFFFFFF});
    EXPECT_EQ(chooseVertex(words), 2);
    EXPECT_EQ(words.wordsUsed(), 3U);
}

} // namespace
