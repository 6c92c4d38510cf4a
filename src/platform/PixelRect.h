#pragma once

#include <algorithm>
#include <cstdint>

// A rectangle of pixels, right and bottom exclusive; empty when it holds no pixel.
struct PixelRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    constexpr bool isEmpty() const { return left >= right || top >= bottom; }
    constexpr bool contains(std::int32_t x, std::int32_t y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    // Whether every pixel of other lies in this one; an empty other lies in any.
    constexpr bool contains(const PixelRect& other) const {
        return other.isEmpty() || (left <= other.left && top <= other.top && right >= other.right &&
                                   bottom >= other.bottom);
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    constexpr PixelRect united(const PixelRect& other) const {
        if (isEmpty()) {
            return other;
        }
        if (other.isEmpty()) {
            return *this;
        }
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    // The pixels in both; empty when they share none.
    constexpr PixelRect intersected(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    constexpr PixelRect translated(std::int32_t dx, std::int32_t dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    bool operator==(const PixelRect&) const = default;
};
