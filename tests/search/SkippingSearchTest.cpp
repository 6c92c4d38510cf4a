// The search skips pixels that are black already; what it leaves must be exactly what the
// plain walk paints, on hard figures, across several searches and presses between them, with
// what earlier searches learnt of the bitmap kept, and dropped where it no longer holds.

#include "figure/PointPlacing.h"
#include "figure/SnapMarker.h"
#include "search/GraveSearch.h"
#include "search/GraveWalk.h"
#include "search/Pcg32.h"
#include "support/FigureSetUp.h"
#include "support/HardFigures.h"
#include "support/Image1Form.h"
#include "support/SamePixels.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The program's drawing area on a form, with its own figure, so that the snap marker works.
struct DrawingArea : Image1Form {
    FigureState state;
    MouseDownHandler markerPress = [](Control*, MouseButton, ShiftState, std::int32_t,
                                      std::int32_t) {};
};

// Two drawing areas fed the same input: one searched with skipping, keeping what it learns
// for the next search as the window does, one walked plainly.
class SkippingSearch : public ::testing::TestWithParam<HardFigure> {
protected:
    void SetUp() override {
        for (DrawingArea* area : {&skipping, &plain}) {
            setUpFigure(area->state, GetParam().vertices, GetParam().start, 0);
        }
    }

    void search(std::int32_t stepCount, std::uint64_t seed) {
        skipping.state.setStepCount(stepCount);
        plain.state.setStepCount(stepCount);
        Pcg32 skippingRandom(seed);
        searchGrave(skipping.state, skipping.canvas(), memory, skippingRandom);
        Pcg32 plainRandom(seed);
        walkGrave(plain.state, plain.canvas(), plainRandom);
    }
    void press(MouseButton button, std::int32_t x, std::int32_t y) {
        placePoint(skipping.state, skipping.canvas(), button, x, y);
        placePoint(plain.state, plain.canvas(), button, x, y);
    }
    void pressMarkerAt(TPointRec vertex, MouseButton button) {
        for (DrawingArea* area : {&skipping, &plain}) {
            trackSnapMarker(area->state, area->form, area->image1, area->markerPress, -100, -100);
            trackSnapMarker(area->state, area->form, area->image1, area->markerPress, vertex.X,
                            vertex.Y);
            ASSERT_NE(area->form.findComponent("Fang_Shape"), nullptr);
            pressSnapMarker(area->state, area->canvas(), area->image1, button);
        }
    }

    // Bitmap, pen and damage as the plain walk leaves them.
    void expectSame(const std::string& after) {
        SCOPED_TRACE(after);
        const DrawingSurface& got = skipping.canvas();
        const DrawingSurface& want = plain.canvas();
        EXPECT_TRUE(samePixels(got, want.pixels()));
        EXPECT_EQ(got.penX(), want.penX());
        EXPECT_EQ(got.penY(), want.penY());
        EXPECT_EQ(skipping.canvas().takeDamage(), plain.canvas().takeDamage());
    }

    DrawingArea skipping;
    SearchMemory memory;
    DrawingArea plain;
};

TEST_P(SkippingSearch, PaintsWhatThePlainWalkPaintsOverRepeatedSearches) {
    for (const std::uint64_t seed : {1U, 77U, 4242U}) {
        search(1999, seed);
        expectSame("2000 lines, seed " + std::to_string(seed));
        search(59999, seed + 1);
        expectSame("60000 more lines, seed " + std::to_string(seed + 1));
    }
}

// Short searches from one start point repeat their first lines, which the kept table of
// painted lines then knows, while the bitmap is still too white for a region to form.
TEST_P(SkippingSearch, PaintsWhatThePlainWalkPaintsOverShortSearchesFromOneStart) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        search(12, seed);
        expectSame("13 lines, seed " + std::to_string(seed));
    }
}

TEST_P(SkippingSearch, PaintsWhatThePlainWalkPaintsWithPressesBetweenSearches) {
    search(99999, 5);
    expectSame("first search");
    // Lines across the figure from the walk's end, a new start point, and snapped presses:
    // a line to the first vertex, then a start point on it.
    press(MouseButton::Left, 700, 500);
    press(MouseButton::Left, 20, 20);
    press(MouseButton::Right, 650, 600);
    expectSame("presses");
    search(29999, 6);
    expectSame("second search");
    pressMarkerAt(GetParam().vertices[0], MouseButton::Left);
    pressMarkerAt(GetParam().vertices[0], MouseButton::Right);
    expectSame("marker presses");
    search(99999, 7);
    expectSame("third search");
}

TEST_P(SkippingSearch, PaintsWhatThePlainWalkPaintsWhenTheTriangleChangesBetweenSearches) {
    search(59999, 8);
    expectSame("first search");
    // Another triangle on the same bitmap: the workload's, or the next figure's for the
    // workload; then back to this one.
    const HardFigure& other =
        GetParam().name == hardFigures[0].name ? hardFigures[1] : hardFigures[0];
    for (const HardFigure* figure : {&other, &GetParam()}) {
        for (DrawingArea* area : {&skipping, &plain}) {
            area->state = FigureState{};
            setUpFigure(area->state, figure->vertices, figure->start, 0);
        }
        search(59999, 9);
        expectSame(std::string("a search of ") + figure->name);
        search(59999, 10);
        expectSame(std::string("a second search of ") + figure->name);
    }
}

INSTANTIATE_TEST_SUITE_P(HardFigures, SkippingSearch, ::testing::ValuesIn(hardFigures),
                         [](const ::testing::TestParamInfo<HardFigure>& figure) {
                             return std::string(figure.param.name);
                         });

// The million-line search of the workload, twice on one bitmap: the second runs almost wholly
// on black.
TEST(SkippingSearchWorkload, AMillionLinesTwiceMatchThePlainWalk) {
    FigureState state;
    setUpFigure(state, hardFigures.front().vertices, hardFigures.front().start, 999999);
    DrawingSurface skipping(Image1Width, Image1Height);
    DrawingSurface plain(Image1Width, Image1Height);
    for (const std::uint64_t seed : {11U, 12U}) {
        Pcg32 skippingRandom(seed);
        searchGrave(state, skipping, skippingRandom);
        Pcg32 plainRandom(seed);
        walkGrave(state, plain, plainRandom);
        ASSERT_TRUE(samePixels(skipping, plain.pixels()));
        EXPECT_EQ(skipping.penX(), plain.penX());
        EXPECT_EQ(skipping.penY(), plain.penY());
        EXPECT_EQ(skipping.takeDamage(), plain.takeDamage());
    }
}

// A search of the workload on one bitmap, then one on a white bitmap that takes its place,
// the same size, with the same memory: the second must not take the first one's black for its
// own.
class ReplacedBitmap : public ::testing::Test {
protected:
    void SetUp() override {
        setUpFigure(state, hardFigures.front().vertices, hardFigures.front().start, 199999);
    }
    void firstSearch(DrawingSurface& surface) {
        Pcg32 random(21);
        searchGrave(state, surface, memory, random);
    }
    void expectPlainSearch(DrawingSurface& surface) {
        DrawingSurface plain(Image1Width, Image1Height);
        Pcg32 plainRandom(22);
        walkGrave(state, plain, plainRandom);
        Pcg32 random(22);
        searchGrave(state, surface, memory, random);
        ASSERT_TRUE(samePixels(surface, plain.pixels()));
        EXPECT_EQ(surface.penX(), plain.penX());
        EXPECT_EQ(surface.penY(), plain.penY());
        EXPECT_EQ(surface.takeDamage(), plain.takeDamage());
    }

    FigureState state;
    SearchMemory memory;
};

TEST_F(ReplacedBitmap, AssignedItsCopyFromBeforeTheSearch) {
    DrawingSurface surface(Image1Width, Image1Height);
    const DrawingSurface white = surface;
    firstSearch(surface);
    surface = white;
    expectPlainSearch(surface);
}

TEST_F(ReplacedBitmap, MadeAnewInTheSamePlace) {
    DrawingSurface surface(Image1Width, Image1Height);
    firstSearch(surface);
    std::destroy_at(&surface);
    std::construct_at(&surface, Image1Width, Image1Height);
    expectPlainSearch(surface);
}

TEST_F(ReplacedBitmap, AnotherSurface) {
    DrawingSurface first(Image1Width, Image1Height);
    DrawingSurface second(Image1Width, Image1Height);
    firstSearch(first);
    expectPlainSearch(second);
}

// First searches, each on a white bitmap, over the stretch where the region starts, fills
// with holes and loses them again.
TEST(SkippingSearchWorkload, FirstSearchesOnWhiteMatchThePlainWalk) {
    struct Search {
        std::int32_t stepCount;
        std::uint64_t seed;
    };
    for (const Search search : {Search{1999, 31}, Search{1999, 32}, Search{29999, 33},
                                Search{29999, 34}, Search{249999, 35}, Search{999999, 36}}) {
        SCOPED_TRACE(testing::Message() << search.stepCount + 1 << " lines, seed " << search.seed);
        FigureState state;
        setUpFigure(state, hardFigures.front().vertices, hardFigures.front().start,
                    search.stepCount);
        DrawingSurface skipping(Image1Width, Image1Height);
        DrawingSurface plain(Image1Width, Image1Height);
        Pcg32 skippingRandom(search.seed);
        searchGrave(state, skipping, skippingRandom);
        Pcg32 plainRandom(search.seed);
        walkGrave(state, plain, plainRandom);
        ASSERT_TRUE(samePixels(skipping, plain.pixels()));
        EXPECT_EQ(skipping.penX(), plain.penX());
        EXPECT_EQ(skipping.penY(), plain.penY());
        EXPECT_EQ(skipping.takeDamage(), plain.takeDamage());
    }
}

} // namespace
