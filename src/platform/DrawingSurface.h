#pragma once

#include "platform/LineSpan.h"

#include <cstdint>
#include <limits>
#include <vector>

// A rectangle of pixels, right and bottom exclusive.
struct PixelRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool isEmpty() const { return left >= right || top >= bottom; }
    bool operator==(const PixelRect&) const = default;
};

// A white bitmap drawn on with one black pen 1 pixel wide.
//
// The pen keeps its position between calls. lineTo paints an aliased line from the pen
// position to the target, leaving out the target pixel itself, and moves the pen there.
// Endpoints may be anywhere in 32-bit space: what falls outside the bitmap is clipped away,
// and the pixels inside are exactly those the unclipped line would paint.
//
// Line rule: along the major axis (x when |dx| >= |dy|, else y) every step paints one
// pixel, |major| pixels in all, starting with the pen pixel. Pixel i lies at
// major0 + i * signMajor and minor0 + q * signMinor with q = floor((2*i*|minor| + |major|) /
// (2*|major|)), i.e. the minor offset rounded to nearest with halves away from the start.
//
// Drawing only records a damaged rectangle; whoever shows the bitmap collects it with
// takeDamage() and repaints that area once.
class DrawingSurface {
public:
    static constexpr std::uint8_t White = 0xFF;
    static constexpr std::uint8_t Black = 0x00;

    DrawingSurface(std::int32_t width, std::int32_t height);

    std::int32_t width() const { return surfaceWidth; }
    std::int32_t height() const { return surfaceHeight; }
    std::int32_t penX() const { return penPosX; }
    std::int32_t penY() const { return penPosY; }

    void moveTo(std::int32_t x, std::int32_t y);
    void lineTo(std::int32_t x, std::int32_t y);
    // lineTo for a caller that knows pixels knownFirst .. knownLast of the line (indices along
    // its major axis, as in the line rule) to be black already: those are not written again.
    // The bitmap, the pen and the damage come out exactly as from lineTo.
    void lineToSkipping(std::int32_t x, std::int32_t y, std::int64_t knownFirst,
                        std::int64_t knownLast);

    // One byte per pixel, rows top to bottom, width() bytes per row: Black or White.
    const std::uint8_t* bits() const { return pixels.data(); }
    std::uint8_t pixel(std::int32_t x, std::int32_t y) const;

    // The area painted since the last call, then forgets it.
    PixelRect takeDamage();

private:
    bool contains(std::int32_t x, std::int32_t y) const;
    void drawLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                  std::int64_t knownFirst, std::int64_t knownLast);
    void paintPart(const LineSpan& line, std::int64_t first, std::int64_t last);
    void addDamage(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);

    std::int32_t surfaceWidth;
    std::int32_t surfaceHeight;
    std::vector<std::uint8_t> pixels;
    // Lines up to this length take the fast painter; it needs pixel offsets below 2^32.
    std::int64_t fastLength;
    std::int32_t penPosX = 0;
    std::int32_t penPosY = 0;
    static constexpr PixelRect NoDamage{
        std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
        std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()};
    PixelRect damage = NoDamage;
};
