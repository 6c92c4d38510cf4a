// TForm1 in plain C++, without any window system: shown by a headless front end.
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ScrollBar.h"
#include "search/GraveWalk.h"
#include "search/Pcg32.h"
#include "support/HeadlessFrontEnd.h"
#include "support/SimulatedMouse.h"
#include "window/Main.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace {

// The window as at process start, its searches seeded 7, 8, 9, ...
class PlainForm1 : public ::testing::Test {
protected:
    // Resets the shared global figure state and hands it back, so each test starts with no marks
    // and no step count, whatever an earlier test left in it.
    static FigureState& freshFigure() {
        figureState = FigureState{};
        return figureState;
    }

    // Declared before the form, so the global state is reset before TForm1 is constructed and
    // reads it.
    FigureState& figure = freshFigure();
    HeadlessFrontEnd frontEnd;
    // Each search pre-increments this value, so the first click is seeded 7, the second 8, the
    // third 9.
    std::uint64_t seed = 6;
    TForm1 form{frontEnd, [this] { return ++seed; }};
    SimulatedMouse mouse{form};

    // Three marks over most of the drawing area (72 pixels down the window) and a start point.
    void markTriangleAndStart() {
        // Window coordinates: 72 plus a drawing-area y, so 772 lies 700 pixels into the drawing
        // area.
        mouse.press(MouseButton::Left, 100, 72 + 700);
        mouse.press(MouseButton::Left, 1300, 72 + 700);
        mouse.press(MouseButton::Left, 700, 72 + 20);
        mouse.press(MouseButton::Right, 500, 72 + 400);
        mouse.release(MouseButton::Left, 500, 72 + 400);
    }
};

TEST_F(PlainForm1, StartsWithItsControlsTheirSettingsAndNoChangeRaised) {
    EXPECT_EQ(form.Caption(), "Form1");
    EXPECT_EQ(form.frameBounds(), (PixelRect{115, 160, 1582, 1134}));
    EXPECT_EQ(form.Button3->Caption(), "Grab suchen");
    const TextExtent label5 = frontEnd.measureText(Form1Font, Label5Caption);
    // Labels carry no fixed size, so this holds only if TForm1 sizes Label5 from the front end's
    // measurement.
    EXPECT_EQ(form.Label5->Width(), label5.width) << "labels take the size the front end measures";
    EXPECT_EQ(form.Label5->Height(), label5.height);
    EXPECT_EQ(form.controlsExtent(), (PixelRect{0, 0, 1409, 909}));
    const ScrollBar& bar = *form.ScrollBar1;
    EXPECT_EQ(bar.Min(), 1);
    EXPECT_EQ(bar.Max(), 999999);
    EXPECT_EQ(bar.Position(), 1);
    EXPECT_EQ(bar.SmallChange(), 1);
    EXPECT_EQ(bar.LargeChange(), 500);
    EXPECT_EQ(form.Edit1->Text(), "1");
    EXPECT_EQ(figure.StepCount(), 0);
    ASSERT_NE(form.Image1->surface(), nullptr);
    EXPECT_TRUE(form.Image1->surface()->isBlank());
    const std::vector<WindowedControl*> windowed = form.windowedControls();
    ASSERT_EQ(windowed.size(), 3u);
    EXPECT_EQ(windowed[0]->TabOrder(), 0);
    EXPECT_EQ(windowed[1]->TabOrder(), 1);
    EXPECT_EQ(windowed[2]->TabOrder(), 2);
}

TEST_F(PlainForm1, TheScrollBarSetsTheStepCountAndEdit1ShowsItPlusOne) {
    // At position 1, LineUp leaves the bar where it is, so no change is raised and the step count
    // stays 0.
    form.ScrollBar1->scroll(ScrollCode::LineUp); // already at the left end
    EXPECT_EQ(form.Edit1->Text(), "1");
    EXPECT_EQ(figure.StepCount(), 0);
    form.Edit1->setText("abc"); // typed: no effect, overwritten by the next change
    // Bottom moves to Max 999999: the step count becomes 999999 and Edit1 shows 1000000, replacing
    // the typed text.
    form.ScrollBar1->scroll(ScrollCode::Bottom);
    EXPECT_EQ(form.Edit1->Text(), "1000000");
    EXPECT_EQ(figure.StepCount(), 999999);
    // Top moves back to Min 1: the step count becomes 1 and Edit1 shows 2, so "1" is not restored.
    form.ScrollBar1->scroll(ScrollCode::Top);
    EXPECT_EQ(form.Edit1->Text(), "2");
}

TEST_F(PlainForm1, Button3SearchesWithASeedOfItsSourceAsThePlainWalkWould) {
    markTriangleAndStart();
    form.ScrollBar1->setPosition(300);
    // This copy is taken before the click, so the reference walk starts from the same bitmap the
    // button searched on.
    DrawingSurface plain = *form.Image1->surface();
    form.Button3->click();
    // Seed 7 is the first value the fixture's counter hands out, starting from 6.
    Pcg32 random(7);
    walkGrave(figure, plain, random);
    const DrawingSurface& drawn = *form.Image1->surface();
    EXPECT_EQ(drawn.penX(), plain.penX());
    EXPECT_EQ(drawn.penY(), plain.penY());
    // Only the drawn bitmap's length is walked, so a longer reference bitmap would still pass.
    EXPECT_TRUE(std::equal(drawn.pixels().begin(), drawn.pixels().end(), plain.pixels().begin()));
}

// Each click searches on what the clicks before it left, and once the bitmap is put back as it
// was before them, on that: always as the plain walk would.
TEST_F(PlainForm1, Button3SearchesAgainAsThePlainWalkWouldAlsoAfterItsBitmapIsPutBack) {
    markTriangleAndStart();
    form.ScrollBar1->setPosition(49999);
    const DrawingSurface before = *form.Image1->surface();
    // The reference copy is kept across clicks, so each expected walk continues from the previous
    // expected result.
    DrawingSurface plain = before;
    const auto clickAsPlainWalkSeeded = [&](std::uint64_t plainSeed) {
        SCOPED_TRACE(testing::Message() << "the search seeded " << plainSeed);
        form.Button3->click();
        Pcg32 random(plainSeed);
        walkGrave(figure, plain, random);
        const DrawingSurface& drawn = *form.Image1->surface();
        EXPECT_EQ(drawn.penX(), plain.penX());
        EXPECT_EQ(drawn.penY(), plain.penY());
        EXPECT_TRUE(
            std::equal(drawn.pixels().begin(), drawn.pixels().end(), plain.pixels().begin()));
    };
    clickAsPlainWalkSeeded(7);
    clickAsPlainWalkSeeded(8);
    // The form's canvas is put back, but the seed counter is not: the next click is seeded 9, not
    // 7.
    form.Image1->canvas() = before;
    plain = before;
    clickAsPlainWalkSeeded(9);
}

TEST(Form1Searches, EveryClickOfButton3TakesADifferentCourse) {
    // With no fixture here, the global figure state is reset by hand before the form reads it.
    figureState = FigureState{};
    HeadlessFrontEnd frontEnd;
    TForm1 form(frontEnd); // its searches seeded from the clock, as in the program
    SimulatedMouse mouse(form);
    // Presses and releases at the same drawing-area points the fixture uses, with the 72-pixel
    // offset already added.
    for (const auto& [x, y] : {std::pair{100, 772}, {1300, 772}, {700, 92}}) {
        mouse.press(MouseButton::Left, x, y);
        mouse.release(MouseButton::Left, x, y);
    }
    mouse.press(MouseButton::Right, 500, 472);
    mouse.release(MouseButton::Right, 500, 472);
    form.ScrollBar1->setPosition(999);
    const DrawingSurface before = *form.Image1->surface();
    form.Button3->click();
    const DrawingSurface first = *form.Image1->surface();
    // Both clicks start from the same bitmap, so differing pixels can come only from different
    // seeds.
    form.Image1->canvas() = before;
    form.Button3->click();
    const DrawingSurface& second = *form.Image1->surface();
    EXPECT_FALSE(std::equal(first.pixels().begin(), first.pixels().end(), second.pixels().begin()));
}

TEST_F(PlainForm1, ACharacterSentToTheWindowItselfShowsInAMessageBox) {
    // The character reaches the message box encoded as UTF-8.
    form.keyPress(U'ä');
    // 0xD800 is a lone surrogate, so it is replaced by U+FFFD, whose UTF-8 bytes are EF BF BD.
    form.keyPress(0xD800); // no character: shown as the replacement character
    EXPECT_EQ(frontEnd.messages, (std::vector<std::string>{"ä", "\xEF\xBF\xBD"}));
}

} // namespace
