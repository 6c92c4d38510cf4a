/*
 * Tests the Form-made controls. A ScrollBar is checked for clamping and for which moves raise its
 * handlers. A Button is checked for calling its click handler. An Edit is checked for reporting a
 * text change only when the text differs. The fixture counts the scroll bar's change and
 * state-change events, so each test can tell a moved position from one that was merely clamped or
 * left alone.
 */
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/ScrollBar.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// A scroll bar from 1 to 999999 by 1 and 500, counting its change events and the times its
// native control is told to follow.
class StepBar : public ::testing::Test {
protected:
    // The handlers are attached after setParams, so the counts start at zero whatever setParams
    // raised.
    StepBar() {
        bar.setParams(1, 999999, 1, 500);
        bar.setOnChange([this] { ++changes; });
        bar.setOnStateChange([this] { ++shown; });
    }

    Form form;
    // form is declared before bar, and members are initialised in declaration order, so form
    // exists when bar is created from it.
    ScrollBar& bar = form.create<ScrollBar>();
    int changes = 0;
    int shown = 0;
};

TEST_F(StepBar, SettingItUpClampsThePositionAndRaisesNoChange) {
    EXPECT_EQ(bar.Position(), 1); // 0 before, clamped to the new range
    bar.setOnChange([this] { ++changes; });
    // Position 1 is below the new minimum of 10 and is clamped to it. That raises the state change
    // but not the change event.
    bar.setParams(10, 20, 1, 5);
    EXPECT_EQ(bar.Position(), 10);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(shown, 1);
}

TEST_F(StepBar, EveryMoveIsClampedAndOnlyARealChangeIsReported) {
    const struct {
        std::int32_t from;
        ScrollCode code;
        std::int32_t to;
    } cases[] = {
        {1000, ScrollCode::LineUp, 999},
        {1000, ScrollCode::LineDown, 1001},
        {1000, ScrollCode::PageUp, 500},
        {1000, ScrollCode::PageDown, 1500},
        {1000, ScrollCode::Top, 1},
        {1000, ScrollCode::Bottom, 999999},
        {300, ScrollCode::PageUp, 1},
        {999700, ScrollCode::PageDown, 999999},
        {1, ScrollCode::LineUp, 1},
        {1, ScrollCode::Top, 1},
        {999999, ScrollCode::LineDown, 999999},
        {999999, ScrollCode::Bottom, 999999},
    };
    // Small steps are 1 and large steps are 500. From 300, PageUp gives -200, clamped to 1. From
    // 999700, PageDown gives 1000200, clamped to 999999. A move that ends where it began raises
    // neither handler.
    for (const auto& c : cases) {
        bar.setPosition(c.from);
        changes = 0;
        shown = 0;
        bar.scroll(c.code);
        EXPECT_EQ(bar.Position(), c.to) << c.from;
        const int expected = c.to != c.from ? 1 : 0;
        EXPECT_EQ(changes, expected) << c.from << " to " << c.to;
        EXPECT_EQ(shown, expected) << c.from << " to " << c.to;
    }
    for (const std::int32_t dragged :
         {std::numeric_limits<std::int32_t>::min(), 0, std::numeric_limits<std::int32_t>::max()}) {
        // Positions outside the range clamp to its nearest end, so 0 gives 1.
        bar.setPosition(dragged);
        EXPECT_EQ(bar.Position(), dragged > 0 ? 999999 : 1) << dragged;
    }
}

TEST(WindowedControls, AButtonClicksItsHandlerAndAnEditBoxReportsOnlyNewText) {
    Form form;
    Button& button = form.create<Button>();
    int clicks = 0;
    button.click(); // no handler yet: nothing happens
    button.setOnClick([&clicks] { ++clicks; });
    button.click();
    EXPECT_EQ(clicks, 1);

    Edit& edit = form.create<Edit>();
    int shown = 0;
    edit.setOnStateChange([&shown] { ++shown; });
    edit.setText("1");
    // The same text again raises nothing, so only "1" and "12" count.
    edit.setText("1");
    edit.setText("12");
    EXPECT_EQ(edit.Text(), "12");
    EXPECT_EQ(shown, 2);
}

} // namespace
