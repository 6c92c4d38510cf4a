/*
 * Checks how a form answers key strokes. Each key goes to the focused control, and the form
 * replies with a KeyAnswer: the control to focus next, and whether the platform's own handling of
 * the key is suppressed. Tab and Shift+Tab step through the tab order. Arrows, paging and Home/End
 * move the scroll bar. Enter and Space click the button. Any stroke with Alt, Ctrl or Meta gets
 * the empty answer.
 */
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/ScrollBar.h"
#include "support/PlacedControl.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A form with a button, a scroll bar and an edit box, made in an order other than their tab
// order, each change and click counted.
class FormKeys : public ::testing::Test {
protected:
    FormKeys() {
        place(edit, form, "Edit1", 0, 40, 50, 20);
        place(button, form, "Button1", 0, 0, 50, 20);
        place(bar, form, "Bar1", 0, 20, 100, 16);
        // The tab orders differ from the creation order (edit, button, bar), so the tab sequence
        // can only come from these values.
        edit.setTabOrder(2);
        button.setTabOrder(0);
        bar.setTabOrder(1);
        // The cases below read these as minimum 1, maximum 999999, small step 1 and page step 500:
        // Right gives 1001, PageDown 1500, Home 1 and End 999999.
        bar.setParams(1, 999999, 1, 500);
        // Starting at 1000 leaves room to move both ways without reaching a limit.
        bar.setPosition(1000);
        button.setOnClick([this] { ++clicks; });
    }

    Form form;
    Edit& edit = form.create<Edit>();
    Button& button = form.create<Button>();
    ScrollBar& bar = form.create<ScrollBar>();
    int clicks = 0;
};

TEST_F(FormKeys, TabAndShiftTabMoveTheFocusAlongTheTabOrderAndRoundAgain) {
    EXPECT_EQ(form.tabSequence(), (std::vector<WindowedControl*>{&button, &bar, &edit}));
    EXPECT_EQ(form.firstFocus(), &button);
    const KeyStroke tab{Key::Tab};
    const KeyStroke backTab{Key::Tab, true};
    EXPECT_EQ(form.keyDown(button, tab), (KeyAnswer{&bar, true}));
    EXPECT_EQ(form.keyDown(bar, tab), (KeyAnswer{&edit, true}));
    EXPECT_EQ(form.keyDown(edit, tab), (KeyAnswer{&button, true}));
    // Shift+Tab from the first control wraps round to the last one.
    EXPECT_EQ(form.keyDown(button, backTab), (KeyAnswer{&edit, true}));
    EXPECT_EQ(form.keyDown(edit, backTab), (KeyAnswer{&bar, true}));
}

TEST_F(FormKeys, EachControlTakesItsKeysAndKeepsPageScrollingKeysFromThePlatform) {
    struct Case {
        WindowedControl* focused;
        KeyStroke stroke;
        bool suppressed;
        std::int32_t position; // the scroll bar's afterwards
        int clicks;
    };
    const Case cases[] = {
        {&bar, {Key::Right}, true, 1001, 0},
        {&bar, {Key::Down}, true, 1001, 0},
        {&bar, {Key::Left}, true, 999, 0},
        {&bar, {Key::Up}, true, 999, 0},
        {&bar, {Key::PageDown}, true, 1500, 0},
        {&bar, {Key::PageUp}, true, 500, 0},
        {&bar, {Key::Home}, true, 1, 0},
        {&bar, {Key::End}, true, 999999, 0},
        {&bar, {Key::Space}, true, 1000, 0},
        {&bar, {Key::Enter}, false, 1000, 0},
        {&bar, {Key::Right, true}, true, 1001, 0}, // Shift changes nothing
        {&button, {Key::Enter}, true, 1000, 1},
        {&button, {Key::Space}, true, 1000, 1},
        {&button, {Key::Down}, true, 1000, 0},
        {&button, {Key::Other}, false, 1000, 0},
        // An edit box keeps its caret keys and typing; the page must not scroll under it.
        {&edit, {Key::Left}, false, 1000, 0},
        {&edit, {Key::Home}, false, 1000, 0},
        {&edit, {Key::Space}, false, 1000, 0},
        {&edit, {Key::PageDown}, true, 1000, 0},
        {&edit, {Key::Up}, true, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.focused->Name() << " key " << static_cast<int>(c.stroke.key));
        // Resetting before each case keeps every expectation independent of the case before it.
        bar.setPosition(1000);
        clicks = 0;
        // No key here moves the focus, so only the suppressed flag varies.
        EXPECT_EQ(form.keyDown(*c.focused, c.stroke), (KeyAnswer{nullptr, c.suppressed}));
        EXPECT_EQ(bar.Position(), c.position);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(FormKeys, KeysWithAltCtrlOrMetaAreLeftToThePlatform) {
    for (const KeyStroke stroke :
         {KeyStroke{Key::End, false, true}, KeyStroke{Key::End, false, false, true},
          KeyStroke{Key::Tab, false, false, true},
          KeyStroke{Key::Left, false, false, false, true}}) {
        EXPECT_EQ(form.keyDown(bar, stroke), KeyAnswer{});
        // Enter on the button carries the same modifiers as the scroll bar's stroke, so each
        // modifier is checked on a clicking key too.
        EXPECT_EQ(form.keyDown(button,
                               KeyStroke{Key::Enter, false, stroke.alt, stroke.ctrl, stroke.meta}),
                  KeyAnswer{});
    }
    // No handler ran, so the bar kept its position and the button was never clicked.
    EXPECT_EQ(bar.Position(), 1000);
    EXPECT_EQ(clicks, 0);
}

} // namespace
