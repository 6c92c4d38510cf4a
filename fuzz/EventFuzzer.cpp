// Feeds decoded sequences of window events to the real window TForm1, shown by a front end of
// no window system, and checks after every event that the figure state keeps its rules, and
// after every search that the bitmap, the pen and the damage are exactly those of the same walk
// drawn with plain lines.
#include "figure/FigureState.h"
#include "platform/Button.h"
#include "platform/DrawingSurface.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/ScrollBar.h"
#include "platform/Shape.h"
#include "search/GraveWalk.h"
#include "search/Pcg32.h"
#include "support/HeadlessFrontEnd.h"
#include "window/Main.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

// Reads the fuzzer's bytes as a stream of small numbers; zeros once it runs dry.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : bytes(data), left(size) {}
    bool empty() const { return left == 0; }
    std::uint8_t byte() {
        if (left == 0) {
            return 0;
        }
        --left;
        return *bytes++;
    }
    std::int32_t int32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            v = (v << 8) | byte();
        }
        std::int32_t s;
        std::memcpy(&s, &v, sizeof s);
        return s;
    }
    std::uint16_t uint16() { return static_cast<std::uint16_t>((byte() << 8) | byte()); }

private:
    const std::uint8_t* bytes;
    std::size_t left;
};

void fail(const char* what) {
    std::fprintf(stderr, "broken rule: %s\n", what);
    std::abort();
}

// The buttons held with a mouse event, as the input has them: any state at all, a release
// that never came included.
ShiftState heldButtons(std::uint8_t bits) {
    ShiftState held;
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        if ((bits & (1u << static_cast<unsigned>(button))) != 0) {
            held = held | heldFlag(button);
        }
    }
    return held;
}

// A key as a platform would hand it over, with any modifiers.
KeyStroke keyStroke(Input& in) {
    const std::uint8_t bits = in.byte();
    return {static_cast<Key>(bits % 12), (bits & 0x10) != 0, (bits & 0x20) != 0, (bits & 0x40) != 0,
            (bits & 0x80) != 0};
}

// The real window, made once, with a front end of no window system; its searches take their
// seeds from a counter so that runs repeat. Every input starts it afresh: making a new window
// for each would cost more than most inputs (its 1409 x 817 surface).
// Also the window's view: a control must be named and placed before the view hears of it,
// repaints stay within the images, and what was drawn outside searches is noted.
class Session : public FormView {
public:
    Session() {
        figureState = FigureState{};
        form = std::make_unique<TForm1>(frontEnd, [this] { return lastSeed = ++seeds; });
        form->setShownArea(form->controlsExtent());
        form->takeDamage();
        form->setView(this);
        // However the button is clicked (the mouse, Enter or Space), the search is checked.
        form->Button3->setOnClick([this] { search(); });
        blank = std::make_unique<const DrawingSurface>(form->Image1->canvas());
        plain = std::make_unique<DrawingSurface>(*blank);
        startPosition = form->ScrollBar1->Position();
        startText = form->Edit1->Text();
        form->ScrollBar1->setOnStateChange([this] { scrolled = true; });
    }

    void run(Input& in) {
        restart();
        while (!in.empty()) {
            step(in);
            check();
        }
        const DrawingSurface& canvas = form->Image1->canvas();
        if (!behind && !samePixels(canvas, *plain, {0, 0, canvas.width(), canvas.height()})) {
            fail("the searches painted other pixels than plain lines");
        }
        untouchedFrom(static_cast<std::size_t>(figureState.PointCount()),
                      static_cast<std::size_t>(figureState.LineCount()) + 1,
                      FigureState::LineCapacity);
        // What the input allocated goes with it, or libFuzzer would run it again to look for
        // a leak.
        frontEnd.messages.clear();
        frontEnd.messages.shrink_to_fit();
        typed.reset();
    }

private:
    // A position in the client area: near a recorded vertex, anywhere on the drawing area,
    // on a windowed control, or anywhere at all.
    void position(Input& in, std::int32_t& x, std::int32_t& y) {
        const Image& image1 = *form->Image1;
        switch (in.byte() % 4) {
        case 0: {
            const std::int32_t count = figureState.PointCount();
            const TPointRec v =
                count == 0 ? TPointRec{} : figureState.Points()[tableIndex(in.uint16() % count)];
            x = v.X + image1.Left() + static_cast<std::int8_t>(in.byte()) % 16;
            y = v.Y + image1.Top() + static_cast<std::int8_t>(in.byte()) % 16;
            break;
        }
        case 1:
            x = image1.Left() + in.uint16() % image1.Width();
            y = image1.Top() + in.uint16() % image1.Height();
            break;
        case 2: {
            const Control* windowed[] = {form->Button3, form->ScrollBar1, form->Edit1};
            const Control& on = *windowed[in.byte() % 3];
            x = on.Left() + in.byte() % on.Width();
            y = on.Top() + in.byte() % on.Height();
            break;
        }
        default:
            x = in.int32();
            y = in.int32();
            break;
        }
    }

    // What a native control does with the mouse the form hands it, at its simplest: a button
    // clicks when the left button is released on it, a scroll bar steps once for a press.
    void worked(const MouseAnswer& answer, MouseButton button, bool press, Input& in) {
        const WindowedControl* target = answer.target;
        if (target == nullptr || button != MouseButton::Left) {
            return;
        }
        if (target == form->Button3 && !press) {
            form->Button3->click();
        } else if (target == form->ScrollBar1 && press) {
            form->ScrollBar1->scroll(in.byte() % 2 == 0 ? ScrollCode::LineUp
                                                        : ScrollCode::LineDown);
        }
    }

    // Back to how the window starts, as at process start: no marker, nothing holding the
    // mouse, a white surface with the pen at the origin, the scroll bar and the edit box as
    // they were made, a zeroed figure state reset by FormCreate, and the first seed again.
    void restart() {
        if (Control* marker = form->findComponent("Fang_Shape")) {
            form->destroyComponent(marker);
        }
        form->mouseRelease(MouseButton::Left, {}, 0, 0);
        form->Image1->canvas() = *blank; // the same size: the bytes are copied, not reallocated
        *plain = *blank;
        form->ScrollBar1->setPosition(startPosition);
        form->Edit1->setText(startText);
        figureState = FigureState{};
        form->FormCreate();
        form->takeDamage();
        seeds = 0;
        behind = false;
        scrolled = false;
        moved = false;
        typed.reset();
        seenPoints = 0;
        seenLines = 0;
    }

    void paintedControlShown(const Control& control) override {
        if (control.Name().empty() || control.boundsRect().isEmpty()) {
            fail("a control was shown before it was named and placed");
        }
        cameOrWent = cameOrWent.united(control.boundsRect());
    }
    void paintedControlHidden(const Control& control) override {
        cameOrWent = cameOrWent.united(control.boundsRect());
    }
    void showDamage(const Damage& damage) override {
        for (const ImageArea& part : damage.images) {
            const PixelRect whole{0, 0, part.image->Width(), part.image->Height()};
            if (part.area.isEmpty() || !whole.contains(part.area)) {
                fail("a repaint of an image outside it");
            }
        }
        // Anything beyond the markers that came and went was drawn; unless the checked search
        // drew it, the plain copy is behind.
        const bool drawn = !cameOrWent.contains(damage.windowArea);
        behind = behind || (drawn && !searched);
        searched = false;
        cameOrWent = {};
    }

    void step(Input& in) {
        searched = false;
        std::int32_t x = 0;
        std::int32_t y = 0;
        const auto button = static_cast<MouseButton>(in.byte() % 4);
        const ShiftState held = heldButtons(in.byte());
        std::optional<ShiftState> reported; // the buttons held with the last mouse event
        switch (in.byte() % 8) {
        case 0:
            position(in, x, y);
            reported = held | heldFlag(button);
            worked(form->mousePress(button, *reported, x, y), button, true, in);
            break;
        case 1:
            position(in, x, y);
            form->mouseMove(*(reported = held), x, y);
            break;
        case 2:
            position(in, x, y);
            worked(form->mouseRelease(button, *(reported = held), x, y), button, false, in);
            break;
        case 3: // a double click: two presses and releases at one place
            position(in, x, y);
            for (int i = 0; i < 2; ++i) {
                worked(form->mousePress(button, held | heldFlag(button), x, y), button, true, in);
                worked(form->mouseRelease(button, *(reported = held), x, y), button, false, in);
            }
            break;
        case 4: { // the scroll bar dragged: mostly to short walks, at times to a few thousand
                  // lines, which blacken a small triangle so that the search skips pixels
            const std::int32_t b = in.byte();
            form->ScrollBar1->setPosition(b < 224 ? b % 64 : 1024 * (b - 223));
            break;
        }
        case 5: { // a key on the focused control
            WindowedControl* const focusable[] = {form->Button3, form->ScrollBar1, form->Edit1};
            form->keyDown(*focusable[in.byte() % 3], keyStroke(in));
            break;
        }
        case 6: // typed into the edit box, or a character sent to the window itself
            if (in.byte() % 2 == 0) {
                typed = std::string(1, static_cast<char>(in.byte()));
                form->Edit1->setText(*typed);
            } else {
                form->keyPress(static_cast<char32_t>(in.int32()));
            }
            break;
        default: // back to the left end by keys
            form->ScrollBar1->scroll(ScrollCode::Top);
            break;
        }
        if (reported && !reported->has(ShiftFlag::Left) && form->leftButtonHeld()) {
            fail("the mouse is held after an event without the left button down");
        }
        follow();
    }

    // What is drawn outside searches is brought over to the plain copy before the next search
    // (behind); a pen that only moved moves there too.
    void follow() {
        const DrawingSurface& canvas = form->Image1->canvas();
        plain->moveTo(canvas.penX(), canvas.penY());
    }

    static bool samePixels(const DrawingSurface& a, const DrawingSurface& b, PixelRect area) {
        const auto width = static_cast<std::size_t>(a.width());
        for (std::int32_t y = std::max(area.top, 0); y < std::min(area.bottom, a.height()); ++y) {
            const std::int32_t left = std::max(area.left, 0);
            const std::int32_t right = std::min(area.right, a.width());
            if (left >= right) {
                return true;
            }
            const std::size_t at =
                static_cast<std::size_t>(y) * width + static_cast<std::size_t>(left);
            if (std::memcmp(a.pixels().data() + at, b.pixels().data() + at,
                            static_cast<std::size_t>(right - left)) != 0) {
                return false;
            }
        }
        return true;
    }

    // Button3's real search, held against a replay of the same walk with plain lines on a copy
    // of the surface as it was before the search. The pixels are compared where the plain lines
    // drew; anything drawn elsewhere shows when the whole bitmaps are compared at the end.
    void search() {
        DrawingSurface& canvas = form->Image1->canvas();
        follow();
        if (behind) {
            *plain = canvas; // the same size: the bytes are copied, nothing is allocated
            behind = false;
        }
        form->Button3Click();
        Pcg32 random(lastSeed);
        walkGrave(figureState, *plain, random);
        if (canvas.penX() != plain->penX() || canvas.penY() != plain->penY()) {
            fail("the search left the pen elsewhere than plain lines");
        }
        const PixelRect damage = plain->takeDamage();
        if (!(canvas.takeDamage() == damage)) {
            fail("the search damaged another area than plain lines");
        }
        if (!samePixels(canvas, *plain, damage)) {
            fail("the search painted other pixels than plain lines");
        }
        searched = true;
    }

    void check() {
        const FigureState& s = figureState;
        if (s.PointCount() < seenPoints || s.LineCount() < seenLines) {
            fail("a count went down");
        }
        seenPoints = s.PointCount();
        seenLines = s.LineCount();
        if (s.PointCount() > FigureState::PointCapacity ||
            s.LineCount() >= FigureState::LineCapacity) {
            fail("a count left its table");
        }
        if (s.PointCount() > 0 && s.PointCount() < s.LineCount() + 1) {
            fail("fewer vertices than lines + 1");
        }
        const TLineRec& open = s.Lines()[tableIndex(s.LineCount())];
        if (open.X2 != 0 || open.Y2 != 0) {
            fail("the open line has a second end");
        }
        // The entries just past the counts, where a slip would land; the whole tables are
        // looked at once the input is done.
        untouchedFrom(static_cast<std::size_t>(s.PointCount()),
                      static_cast<std::size_t>(s.LineCount()) + 1, 4);
        int markers = 0;
        for (const Control* c : form->paintedControls()) {
            markers += c->Name() == "Fang_Shape";
        }
        if (markers > 1) {
            fail("more than one marker");
        }
        if (form->findComponent("Fang_Shape") != static_cast<const Control*>(s.SnapMarker())) {
            fail("SnapMarker and the marker found by name differ");
        }
        if (scrolled) {
            moved = true;
            typed.reset(); // the change wrote the box anew
            scrolled = false;
        }
        if (s.StepCount() != (moved ? form->ScrollBar1->Position() : 0)) {
            fail("StepCount is not the scroll bar's last position");
        }
        if (form->Edit1->Text() != typed.value_or(std::to_string(s.StepCount() + 1))) {
            fail("Edit1 shows neither what was typed nor the step count + 1");
        }
    }

    // Entries of Points from firstPoint on and of Lines from firstLine on, at most count of
    // each, must still hold their zero start values.
    void untouchedFrom(std::size_t firstPoint, std::size_t firstLine, std::size_t count) const {
        const auto& points = figureState.Points();
        for (std::size_t i = firstPoint; i < points.size() && i < firstPoint + count; ++i) {
            if (!(points[i] == TPointRec{})) {
                fail("a vertex entry past PointCount was written");
            }
        }
        const auto& lines = figureState.Lines();
        for (std::size_t i = firstLine; i < lines.size() && i < firstLine + count; ++i) {
            if (!(lines[i] == TLineRec{})) {
                fail("a line entry past the open line was written");
            }
        }
    }

    HeadlessFrontEnd frontEnd;
    std::unique_ptr<TForm1> form;
    // The drawing surface as the window starts with it, to copy back for every input.
    std::unique_ptr<const DrawingSurface> blank;
    std::int32_t startPosition = 0;
    std::string startText;
    // The drawing area as plain lines draw it, copied from the real one before a search when
    // something else has drawn since (behind).
    std::unique_ptr<DrawingSurface> plain;
    bool behind = false;
    bool searched = false; // the last search was checked, and its drawing is not behind
    PixelRect cameOrWent;  // where markers were shown or removed since the view was last told
    std::uint64_t seeds = 0;
    std::uint64_t lastSeed = 0;
    std::int32_t seenPoints = 0;
    std::int32_t seenLines = 0;
    bool scrolled = false;            // the scroll bar has moved since the last check
    bool moved = false;               // the scroll bar has left its start position once
    std::optional<std::string> typed; // in the edit box since the last change
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Session session;
    Input in(data, size);
    session.run(in);
    return 0;
}
