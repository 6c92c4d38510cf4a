#include "search/GraveWalk.h"

#include "ScriptedWords.h"
#include "figure/PointPlacing.h"
#include "platform/DrawingSurface.h"
#include "search/Pcg32.h"
#include "support/DrawnLines.h"
#include "support/FigureSetUp.h"
#include "support/SamePixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

namespace {

// A surface that only records the lines drawn on it.
struct SegmentRecorder {
    void moveTo(std::int32_t x, std::int32_t y) {
        penX = x;
        penY = y;
    }
    void lineTo(std::int32_t x, std::int32_t y) {
        segments.push_back({penX, penY, x, y});
        moveTo(x, y);
    }
    std::int32_t penX = 0;
    std::int32_t penY = 0;
    std::vector<Segment> segments;
};

// The half-way rule written independently: |a + b| / 2 in floating point, rounded to nearest
// with ties to even (the default rounding mode).
TPointRec halfWay(TPointRec from, TPointRec to) {
    const auto half = [](std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(
            std::nearbyint(std::fabs(static_cast<double>(a) + static_cast<double>(b)) / 2));
    };
    return {half(from.X, to.X), half(from.Y, to.Y)};
}

// The lines a walk draws from start after its first jump, jumping towards targets[k] for
// each k in turn.
std::vector<Segment> expectedWalk(TPointRec start, TPointRec vertex0,
                                  const std::vector<TPointRec>& targets) {
    std::vector<Segment> segments;
    TPointRec pen = start;
    TPointRec at = halfWay(start, vertex0);
    for (const TPointRec& target : targets) {
        at = halfWay(at, target);
        segments.push_back({pen.X, pen.Y, at.X, at.Y});
        pen = at;
    }
    return segments;
}

class GraveWalk : public ::testing::Test {
protected:
    void figure(const std::vector<TPointRec>& vertices, TPointRec start, std::int32_t stepCount) {
        setUpFigure(*state, vertices, start, stepCount);
    }

    // For each drawn jump, which of the candidates it went towards (-1 for none), following
    // the walk from its undrawn first jump.
    std::vector<int> jumpTargets(const std::vector<TPointRec>& candidates) const {
        std::vector<int> targets;
        TPointRec at = halfWay({state->StartX(), state->StartY()}, state->Points()[0]);
        for (const Segment& s : recorder.segments) {
            const TPointRec end{s.x1, s.y1};
            int found = -1;
            for (std::size_t k = 0; k < candidates.size() && found < 0; ++k) {
                if (halfWay(at, candidates[k]) == end) {
                    found = static_cast<int>(k);
                }
            }
            targets.push_back(found);
            at = end;
        }
        return targets;
    }

    std::unique_ptr<FigureState> state = std::make_unique<FigureState>();
    SegmentRecorder recorder;
};

TEST_F(GraveWalk, StepCountZeroDrawsOneLineFromTheStartToThePointAfterTwoJumps) {
    const TPointRec vertices[] = {{100, 780}, {1300, 780}, {700, 90}};
    const std::uint32_t words[] = {ChooseFirst, ChooseSecond, ChooseThird};
    figure({vertices[0], vertices[1], vertices[2]}, {500, 501}, 0);
    for (int k = 0; k < 3; ++k) {
        recorder = {};
        ScriptedWords random({words[k]});
        walkGrave(*state, recorder, random);
        EXPECT_EQ(recorder.segments, expectedWalk({500, 501}, vertices[0], {vertices[k]}))
            << "towards vertex " << k;
    }
}

// Over several blocks of jumps, on the drawing area, with a vertex left of it (whose sums need
// a sign) and with coordinates just below 2^31 (whose sums need all 32 bits).
TEST_F(GraveWalk, DrawsTheJumpsTheSeededChoicesLeadTo) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    const struct {
        std::vector<TPointRec> vertices;
        TPointRec start;
    } figures[] = {
        {{{101, 779}, {1299, 781}, {702, 93}}, {497, 503}},
        {{{-101, 779}, {1299, 781}, {702, 93}}, {497, 503}},
        {{{Max, Max - 1}, {Max - 2, 3}, {1, Max}}, {Max - 5, Max}},
    };
    constexpr int Jumps = 600;
    for (const auto& f : figures) {
        state = std::make_unique<FigureState>();
        recorder = {};
        figure(f.vertices, f.start, Jumps - 1);
        Pcg32 random(7, 3);
        walkGrave(*state, recorder, random);

        Pcg32 replay(7, 3);
        std::vector<TPointRec> targets;
        for (int jump = 0; jump < Jumps; ++jump) {
            targets.push_back(f.vertices[static_cast<std::size_t>(chooseVertex(replay))]);
        }
        EXPECT_EQ(recorder.segments, expectedWalk(f.start, f.vertices[0], targets))
            << "vertex 0 at " << f.vertices[0].X << ", " << f.vertices[0].Y;
        EXPECT_EQ(recorder.penX, recorder.segments.back().x1);
        EXPECT_EQ(recorder.penY, recorder.segments.back().y1);
        EXPECT_EQ(random.next(), replay.next());
    }
}

// A source that hands out two words at once is walked two jumps at a time: the same jumps, the
// same words used, for an odd count and with the word 0 drawn again on either jump of a pair.
TEST_F(GraveWalk, TakesTwoWordsAtOnceAsItTakesThemInTurn) {
    figure({{101, 779}, {1299, 781}, {702, 93}}, {497, 503}, 8);
    const std::vector<std::uint32_t> script{
        ChooseSecond, 0,           ChooseThird, ChooseFirst, 0, 0,
        ChooseSecond, ChooseThird, ChooseFirst, ChooseThird, 0, ChooseSecond};
    ScriptedWords inTurn(script);
    walkGrave(*state, recorder, inTurn);
    const std::vector<Segment> walked = recorder.segments;
    recorder = {};
    ScriptedPairs atOnce(script);
    walkGrave(*state, recorder, atOnce);
    ASSERT_EQ(walked.size(), 9U);
    EXPECT_EQ(recorder.segments, walked);
    EXPECT_EQ(atOnce.wordsUsed(), inTurn.wordsUsed());
}

TEST_F(GraveWalk, MissingVerticesReadAsTheOrigin) {
    figure({{300, 200}}, {100, 100}, 2999);
    Pcg32 random(11);
    walkGrave(*state, recorder, random);
    const auto targets = jumpTargets({{300, 200}, {0, 0}});
    ASSERT_EQ(targets.size(), 3000U);
    const auto towardsOrigin = std::count(targets.begin(), targets.end(), 1);
    EXPECT_EQ(std::count(targets.begin(), targets.end(), -1), 0);
    EXPECT_GT(towardsOrigin, 1800); // two of three choices, about 2000
    EXPECT_LT(towardsOrigin, 2200);
}

TEST_F(GraveWalk, VerticesBeyondTheThirdAreIgnored) {
    const std::vector<TPointRec> firstThree{{10, 10}, {400, 20}, {200, 300}};
    figure({firstThree[0], firstThree[1], firstThree[2], {390, 290}, {20, 280}}, {50, 60}, 999);
    Pcg32 random(12);
    walkGrave(*state, recorder, random);
    const auto targets = jumpTargets(firstThree);
    ASSERT_EQ(targets.size(), 1000U);
    EXPECT_EQ(std::count(targets.begin(), targets.end(), -1), 0);
}

TEST_F(GraveWalk, StartOutsideTheDrawingAreaJumpsByTheAbsoluteValue) {
    // First jump: |-300 + 100| / 2 = 100, |-200 + 61| / 2 = 69.5 -> 70; then half-way to
    // vertex 0 again: 100, 65.5 -> 66.
    figure({{100, 61}, {900, 700}, {500, 20}}, {-300, -200}, 0);
    ScriptedWords random({ChooseFirst});
    walkGrave(*state, recorder, random);
    EXPECT_EQ(recorder.segments, (std::vector<Segment>{{-300, -200, 100, 66}}));
}

TEST_F(GraveWalk, WithoutAStartPointStartsAtTheOriginWhereverThePenWas) {
    state->recordVertex({200, 100});
    state->recordVertex({600, 120});
    state->recordVertex({400, 500});
    recorder.moveTo(333, 444);
    ScriptedWords random({ChooseSecond});
    walkGrave(*state, recorder, random);
    EXPECT_EQ(recorder.segments, expectedWalk({0, 0}, {200, 100}, {{600, 120}}));
}

TEST_F(GraveWalk, ThePenStaysAtTheEndSoTheNextLeftPressDrawsFromThere) {
    figure({{20, 100}, {180, 100}, {100, 10}}, {50, 50}, 99);
    Pcg32 recorded(5);
    walkGrave(*state, recorder, recorded);
    const Segment last = recorder.segments.back();

    DrawingSurface surface(200, 120);
    Pcg32 random(5);
    walkGrave(*state, surface, random);
    ASSERT_EQ(surface.penX(), last.x1);
    ASSERT_EQ(surface.penY(), last.y1);

    DrawingSurface expected = surface;
    expected.lineTo(190, 5);
    placePoint(*state, surface, MouseButton::Left, 190, 5);
    EXPECT_TRUE(samePixels(surface, expected.pixels()));
}

double chiSquare(const std::array<int, 3>& counts) {
    const double expected = (counts[0] + counts[1] + counts[2]) / 3.0;
    double sum = 0;
    for (const int count : counts) {
        sum += (count - expected) * (count - expected) / expected;
    }
    return sum;
}

// Chi-square with two degrees of freedom exceeds this with probability 0.001.
constexpr double UniformBound = 13.82;

TEST_F(GraveWalk, ChoosesTheVerticesUniformly) {
    const std::vector<TPointRec> vertices{{0, 0}, {4000, 0}, {0, 4000}};
    figure({vertices[0], vertices[1], vertices[2]}, {1000, 1000}, 29999);
    Pcg32 random(2024);
    walkGrave(*state, recorder, random);
    std::array<int, 3> counts{};
    for (const int k : jumpTargets(vertices)) {
        ASSERT_NE(k, -1) << "x and y jumped towards different vertices";
        ++counts[static_cast<std::size_t>(k)];
    }
    EXPECT_LT(chiSquare(counts), UniformBound) << counts[0] << " " << counts[1] << " " << counts[2];
}

// The check above is strong enough to see a small bias: values 0..15 taken % 3 favour 0 by
// 6 : 5 : 5.
TEST(ChiSquareHelper, SeesTheBiasOfSixteenValuesTakenModuloThree) {
    Pcg32 random(2024);
    std::array<int, 3> counts{};
    for (int n = 0; n < 30000; ++n) {
        ++counts[(random.next() >> 28) % 3];
    }
    EXPECT_GT(chiSquare(counts), UniformBound);
}

} // namespace
