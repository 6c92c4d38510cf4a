#pragma once

class WindowedControl;

// The keys the form gives a meaning to, whatever the platform; every other key is Other.
enum class Key { Left, Right, Up, Down, PageUp, PageDown, Home, End, Tab, Enter, Space, Other };

// A key pressed, with the modifier keys held.
struct KeyStroke {
    Key key = Key::Other;
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
    bool meta = false;
};

// The form's answer to a key pressed on a windowed control: all that a front end applies.
struct KeyAnswer {
    // The windowed control the keyboard focus moves to, or null.
    WindowedControl* focus = nullptr;
    // Whether the platform's own handling of the key is kept from happening; false leaves it
    // to the native control (typing and the caret of an edit box) or to the platform
    // (shortcuts with Alt, Ctrl or Meta).
    bool suppressDefault = false;

    constexpr bool operator==(const KeyAnswer&) const = default;
};
