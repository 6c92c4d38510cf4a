#pragma once

#include "platform/LineSpan.h"
#include "platform/PixelRect.h"
#include "platform/PixelValues.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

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
    DrawingSurface(std::int32_t width, std::int32_t height);
    // A copy, made or assigned, is a bitmap of its own with a new bitmapId(). There is no move:
    // it would leave a surface without pixels under its old one.
    DrawingSurface(const DrawingSurface&) = default;
    DrawingSurface& operator=(const DrawingSurface&) = default;

    // A number no other surface has, renewed whenever its bitmap is replaced. Lines only ever
    // turn pixels black, so what was read black on this surface under the same number is black
    // still.
    std::uint64_t bitmapId() const { return id.value; }

    std::int32_t width() const { return surfaceWidth; }
    std::int32_t height() const { return surfaceHeight; }
    // Whether (x, y) is a pixel of the bitmap.
    bool contains(std::int32_t x, std::int32_t y) const {
        return x >= 0 && x < surfaceWidth && y >= 0 && y < surfaceHeight;
    }
    std::int32_t penX() const { return penPosX; }
    std::int32_t penY() const { return penPosY; }

    void moveTo(std::int32_t x, std::int32_t y);
    void lineTo(std::int32_t x, std::int32_t y);
    // lineTo for a caller that knows pixels knownFirst .. knownLast of the line (indices along
    // its major axis, as in the line rule) to be black already: those are not written again.
    // The bitmap, the pen and the damage come out exactly as from lineTo.
    void lineToSkipping(std::int32_t x, std::int32_t y, std::int64_t knownFirst,
                        std::int64_t knownLast) {
        const std::int64_t dx = std::int64_t{x} - penPosX;
        const std::int64_t dy = std::int64_t{y} - penPosY;
        const std::int64_t adx = dx < 0 ? -dx : dx;
        const std::int64_t ady = dy < 0 ? -dy : dy;
        const std::int64_t length = adx >= ady ? adx : ady;
        if (length > 0 && knownFirst <= 0 && knownLast >= length - 1 &&
            contains(penPosX, penPosY) && contains(x, y)) {
            // Nothing to paint: only the damage, up to the last pixel, one step short of
            // (x, y) along the major axis and, where the minor offset rounds down there, the
            // minor one.
            const std::int64_t sx = dx < 0 ? -1 : 1;
            const std::int64_t sy = dy < 0 ? -1 : 1;
            const bool roundsDown = length < 2 * (adx >= ady ? ady : adx);
            const bool xMajor = adx >= ady;
            addDamage(penPosX, penPosY, x - (xMajor || roundsDown ? sx : 0),
                      y - (!xMajor || roundsDown ? sy : 0));
        } else {
            drawLine(penPosX, penPosY, x, y, {.knownFirst = knownFirst, .knownLast = knownLast});
        }
        penPosX = x;
        penPosY = y;
    }
    // lineTo for a caller that knows every pixel of the line but paintFirst .. paintLast to be
    // black already: only those are written. The bitmap, the pen and the damage come out
    // exactly as from lineTo.
    void lineToPainting(std::int32_t x, std::int32_t y, std::int64_t paintFirst,
                        std::int64_t paintLast) {
        drawLine(penPosX, penPosY, x, y, {.first = paintFirst, .last = paintLast});
        penPosX = x;
        penPosY = y;
    }

    // Widens the damage by an area, for a caller that skipped lines there whose pixels were
    // all black already; it takes their damage on itself, as lineTo would have recorded it.
    void includeDamage(const PixelRect& area) {
        if (!area.isEmpty()) {
            addDamage(area.left, area.top, area.right - 1, area.bottom - 1);
        }
    }

    // One byte per pixel, rows top to bottom, width() bytes per row: BlackPixel or WhitePixel.
    std::span<const std::uint8_t> pixels() const { return bitmap; }
    std::uint8_t pixel(std::int32_t x, std::int32_t y) const;
    // Whether no line has painted a pixel yet, so that the bitmap is all WhitePixel.
    bool isBlank() const { return blank; }

    // The area painted since the last call, then forgets it.
    PixelRect takeDamage();
    // The area painted since takeDamage() was last called, which keeps it.
    PixelRect pendingDamage() const { return damage.isEmpty() ? PixelRect{} : damage; }

private:
    // bitmapId(): taken from a count that starts at 1, anew on every copy.
    struct BitmapId {
        BitmapId() : value(next()) {}
        BitmapId(const BitmapId&) : value(next()) {}
        BitmapId& operator=(const BitmapId&) {
            value = next();
            return *this;
        }
        static std::uint64_t next();
        std::uint64_t value;
    };

    // The pixels of a line that may still be white: first .. last but knownFirst .. knownLast.
    struct Unknown {
        std::int64_t first = 0;
        std::int64_t last = std::numeric_limits<std::int64_t>::max();
        std::int64_t knownFirst = 0;
        std::int64_t knownLast = -1;
    };
    void drawLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                  const Unknown& unknown);
    void paintPart(const LineSpan& line, std::int64_t first, std::int64_t last);
    void addDamage(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
        damage.left = std::min(damage.left, static_cast<std::int32_t>(std::min(x0, x1)));
        damage.top = std::min(damage.top, static_cast<std::int32_t>(std::min(y0, y1)));
        damage.right = std::max(damage.right, static_cast<std::int32_t>(std::max(x0, x1) + 1));
        damage.bottom = std::max(damage.bottom, static_cast<std::int32_t>(std::max(y0, y1) + 1));
    }

    std::int32_t surfaceWidth;
    std::int32_t surfaceHeight;
    std::vector<std::uint8_t> bitmap;
    // Lines up to this length take the fast painter; it needs pixel offsets below 2^32.
    std::int64_t fastLength;
    std::int32_t penPosX = 0;
    std::int32_t penPosY = 0;
    bool blank = true;
    static constexpr PixelRect NoDamage{
        std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
        std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()};
    PixelRect damage = NoDamage;
    BitmapId id;
};
