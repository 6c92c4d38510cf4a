#pragma once

#include <cstdint>

// The mouse button of a press.
enum class MouseButton { Left, Right, Middle, Other };

// Modifier keys and buttons held during a mouse event, and the double-click flag.
enum class ShiftFlag : std::uint8_t {
    Shift = 1 << 0,
    Alt = 1 << 1,
    Ctrl = 1 << 2,
    Left = 1 << 3,
    Right = 1 << 4,
    Middle = 1 << 5,
    Double = 1 << 6,
};

class ShiftState {
public:
    constexpr ShiftState() = default;
    constexpr ShiftState(ShiftFlag flag) : bits(static_cast<std::uint8_t>(flag)) {}

    constexpr bool has(ShiftFlag flag) const {
        return (bits & static_cast<std::uint8_t>(flag)) != 0;
    }
    constexpr ShiftState operator|(ShiftState other) const { return fromBits(bits | other.bits); }
    constexpr bool operator==(const ShiftState&) const = default;

private:
    static constexpr ShiftState fromBits(int value) {
        ShiftState s;
        s.bits = static_cast<std::uint8_t>(value);
        return s;
    }
    std::uint8_t bits = 0;
};
