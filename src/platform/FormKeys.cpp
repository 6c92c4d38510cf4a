#include "platform/Button.h"
#include "platform/ControlVisitor.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/ScrollBar.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<ScrollCode> scrollCode(Key key) {
    switch (key) {
    case Key::Left:
    case Key::Up:
        return ScrollCode::LineUp;
    case Key::Right:
    case Key::Down:
        return ScrollCode::LineDown;
    case Key::PageUp:
        return ScrollCode::PageUp;
    case Key::PageDown:
        return ScrollCode::PageDown;
    case Key::Home:
        return ScrollCode::Top;
    case Key::End:
        return ScrollCode::Bottom;
    default:
        return std::nullopt;
    }
}

// Keys that scroll a page or window where nothing takes them.
bool movesAround(Key key) {
    return scrollCode(key).has_value() || key == Key::Space;
}

// What a key means to the focused control: a button clicks on Enter and Space, a scroll bar
// moves on the arrows, the page keys, Home and End, and an edit box keeps its caret keys and
// typing. Keys that would scroll the page around the control are kept from the platform.
class KeyMeaning : public ControlVisitor {
public:
    explicit KeyMeaning(Key pressed) : key(pressed) {}

    void visitButton(const Button& button) override {
        if (key == Key::Enter || key == Key::Space) {
            clicked = &button;
        }
        suppress = movesAround(key) || key == Key::Enter;
    }
    void visitScrollBar(const ScrollBar& /*bar*/) override {
        scroll = scrollCode(key);
        suppress = movesAround(key);
    }
    void visitEdit(const Edit& /*edit*/) override {
        suppress = key == Key::Up || key == Key::Down || key == Key::PageUp || key == Key::PageDown;
    }

    Key key;
    const Button* clicked = nullptr;
    std::optional<ScrollCode> scroll;
    bool suppress = false;
};

} // namespace

KeyAnswer Form::keyDown(WindowedControl& focused, KeyStroke stroke) {
    const EventScope event(*this);
    KeyAnswer answer;
    if (stroke.alt || stroke.ctrl || stroke.meta) {
        return answer;
    }
    if (stroke.key == Key::Tab) {
        const std::vector<WindowedControl*> sequence = tabSequence();
        const auto at = std::find(sequence.begin(), sequence.end(), &focused);
        if (at != sequence.end()) {
            const auto count = static_cast<std::ptrdiff_t>(sequence.size());
            const std::ptrdiff_t step = stroke.shift ? count - 1 : 1;
            answer.focus =
                sequence[static_cast<std::size_t>(((at - sequence.begin()) + step) % count)];
        }
        answer.suppressDefault = true;
        return answer;
    }
    KeyMeaning meaning(stroke.key);
    focused.accept(meaning);
    answer.suppressDefault = meaning.suppress;
    if (meaning.clicked != nullptr) {
        static_cast<Button&>(focused).click();
    } else if (meaning.scroll) {
        static_cast<ScrollBar&>(focused).scroll(*meaning.scroll);
    }
    return answer;
}
