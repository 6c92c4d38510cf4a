// Feeds decoded sequences of window events to the drawing area's logic and routing, as the
// window's layout table binds them, and checks after every event that the figure state keeps its
// rules.
#include "figure/FigureState.h"
#include "figure/PointPlacing.h"
#include "figure/SnapMarker.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "search/GraveWalk.h"
#include "search/Pcg32.h"
#include "window/Form1Layout.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// The window's form built from its layout table, with the handlers bound as the window binds
// them; windowed controls are the areas they cover. It is made once and reset to how the
// window starts for every input: building a fresh 1409 x 817 surface would cost more than
// most inputs.
class Session {
public:
    Session() {
        std::vector<PixelRect> windowed;
        std::int32_t right = 0;
        std::int32_t bottom = 0;
        for (const ControlLayout& layout : Form1Controls) {
            create(layout, windowed);
            right = std::max(right, layout.left + layout.width);
            bottom = std::max(bottom, layout.top + layout.height);
        }
        form.setClientSize(right, bottom); // just large enough for every control
        form.setCoveredAreas(std::move(windowed));
        image1 = static_cast<Image*>(form.findComponent("Image1"));
        for (const ControlLayout& layout : Form1Controls) {
            for (const Handler handler : layout.handlers) {
                bind(handler, layout.name);
            }
        }
        blank = std::make_unique<const DrawingSurface>(image1->canvas());
    }

    void run(Input& in) {
        restart();
        while (!in.empty()) {
            step(in);
            check();
        }
        untouchedFrom(static_cast<std::size_t>(state->PointCount()),
                      static_cast<std::size_t>(state->LineCount()) + 1, FigureState::LineCapacity);
    }

private:
    void create(const ControlLayout& layout, std::vector<PixelRect>& windowed) {
        const auto show = [this, &layout](Control& control) {
            control.setParent(&form);
            control.setName(std::string(layout.name));
            control.setBounds(layout.left, layout.top, layout.width, layout.height);
        };
        switch (layout.kind) {
        case ControlClass::Image:
            show(form.create<Image>());
            break;
        case ControlClass::Label: {
            Label& label = form.create<Label>();
            show(label);
            label.setCaption(std::string(layout.text));
            break;
        }
        case ControlClass::Button:
        case ControlClass::ScrollBar:
        case ControlClass::Edit:
            windowed.push_back(
                {layout.left, layout.top, layout.left + layout.width, layout.top + layout.height});
            break;
        }
    }

    // The stand-ins of TForm1's handlers: the same logic, but a search walks with the
    // session's seeded source, so that runs repeat.
    void bind(Handler handler, std::string_view controlName) {
        Control* control = form.findComponent(controlName);
        switch (handler) {
        case Handler::None:
            break;
        case Handler::Image1MouseDown:
            control->setOnMouseDown(
                [this](Control*, MouseButton button, ShiftState, std::int32_t x, std::int32_t y) {
                    placePoint(*state, image1->canvas(), button, x, y);
                });
            break;
        case Handler::Image1MouseMove:
            control->setOnMouseMove([this](Control*, ShiftState, std::int32_t x, std::int32_t y) {
                trackSnapMarker(*state, form, *image1, markerPress, x, y);
            });
            break;
        case Handler::Button3Click:
            button3Click = [this] { walkGrave(*state, image1->canvas(), random); };
            break;
        case Handler::ScrollBar1Change:
            scrollBar1Change = [this](std::int32_t position) { state->setStepCount(position); };
            break;
        }
    }

    // Back to the window as FormCreate leaves it: no marker, nothing holding the mouse, a white
    // surface with the pen at the origin, a fresh figure state, and the walk's seed again.
    void restart() {
        if (Control* marker = form.findComponent("Fang_Shape")) {
            form.destroyComponent(marker);
        }
        form.mouseRelease(MouseButton::Left);
        image1->canvas() = *blank; // the same size, so the pixels are copied, not reallocated
        form.takeInvalidArea();
        *state = FigureState{};
        state->reset();
        random = Pcg32{1};
        seenPoints = 0;
        seenLines = 0;
    }

    // A position in the client area: near a recorded vertex, anywhere on the drawing area,
    // or anywhere at all.
    void position(Input& in, std::int32_t& x, std::int32_t& y) {
        switch (in.byte() % 3) {
        case 0: {
            const std::int32_t count = state->PointCount();
            const TPointRec v =
                count == 0 ? TPointRec{}
                           : state->Points()[static_cast<std::size_t>(in.uint16() % count)];
            x = v.X + image1->Left() + static_cast<std::int8_t>(in.byte()) % 16;
            y = v.Y + image1->Top() + static_cast<std::int8_t>(in.byte()) % 16;
            break;
        }
        case 1:
            x = image1->Left() + in.uint16() % image1->Width();
            y = image1->Top() + in.uint16() % image1->Height();
            break;
        default:
            x = in.int32();
            y = in.int32();
            break;
        }
    }

    void step(Input& in) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        const auto button = static_cast<MouseButton>(in.byte() % 4);
        switch (in.byte() % 6) {
        case 0:
            position(in, x, y);
            form.mousePress(button, {}, x, y);
            break;
        case 1:
            position(in, x, y);
            form.mouseMove({}, x, y);
            break;
        case 2:
            form.mouseRelease(button);
            break;
        case 3: // a double click: two presses and releases at one place
            position(in, x, y);
            for (int i = 0; i < 2; ++i) {
                form.mousePress(button, {}, x, y);
                form.mouseRelease(button);
            }
            break;
        case 4: { // the scroll bar, kept to short walks
            const std::int32_t position = in.byte() % 64;
            if (scrollBar1Change) {
                scrollBar1Change(position);
            }
            break;
        }
        default:
            if (button3Click) {
                button3Click();
            }
            break;
        }
        form.takeInvalidArea();
    }

    void check() {
        const FigureState& s = *state;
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
        const TLineRec& open = s.Lines()[static_cast<std::size_t>(s.LineCount())];
        if (open.X2 != 0 || open.Y2 != 0) {
            fail("the open line has a second end");
        }
        // The entries just past the counts, where a slip would land; the whole tables are
        // looked at once the input is done.
        untouchedFrom(static_cast<std::size_t>(s.PointCount()),
                      static_cast<std::size_t>(s.LineCount()) + 1, 4);
        int markers = 0;
        for (const Control* c : form.paintedControls()) {
            markers += c->Name() == "Fang_Shape";
        }
        if (markers > 1) {
            fail("more than one marker");
        }
        if (form.findComponent("Fang_Shape") != static_cast<const Control*>(s.SnapMarker())) {
            fail("SnapMarker and the marker found by name differ");
        }
    }

    // Entries of Points from firstPoint on and of Lines from firstLine on, at most count of
    // each, must still hold their zero start values.
    void untouchedFrom(std::size_t firstPoint, std::size_t firstLine, std::size_t count) const {
        const auto& points = state->Points();
        for (std::size_t i = firstPoint; i < points.size() && i < firstPoint + count; ++i) {
            if (!(points[i] == TPointRec{})) {
                fail("a vertex entry past PointCount was written");
            }
        }
        const auto& lines = state->Lines();
        for (std::size_t i = firstLine; i < lines.size() && i < firstLine + count; ++i) {
            if (!(lines[i] == TLineRec{})) {
                fail("a line entry past the open line was written");
            }
        }
    }

    Form form;
    Image* image1 = nullptr;
    std::function<void()> button3Click;
    std::function<void(std::int32_t position)> scrollBar1Change;
    std::unique_ptr<FigureState> state = std::make_unique<FigureState>();
    MouseDownHandler markerPress = [this](Control*, MouseButton button, ShiftState, std::int32_t,
                                          std::int32_t) {
        pressSnapMarker(*state, image1->canvas(), *image1, button);
    };
    // The drawing surface as the window starts with it, to copy back for every input.
    std::unique_ptr<const DrawingSurface> blank;
    Pcg32 random{1};
    std::int32_t seenPoints = 0;
    std::int32_t seenLines = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Session session;
    Input in(data, size);
    session.run(in);
    return 0;
}
